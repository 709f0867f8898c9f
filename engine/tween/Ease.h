#pragma once
// The standard easing curves. Every curve maps 0 to 0 and 1 to 1; Back and Elastic leave [0, 1] in between.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
inline constexpr float kDefaultOvershoot = 1.70158f;

// `param` is the overshoot for Back curves and the amplitude for Elastic ones; a negative value takes the
// curve's usual default (1.70158 for Back, 1 for Elastic). `period` 0 takes the Elastic default.
float EvaluateEase(Ease ease, float t, float param = -1.0f, float period = 0.0f);
const char* EaseName(Ease ease);

} // namespace engine
