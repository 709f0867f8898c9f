/*
 * Turns a tween's progress into an eased value. EvaluateEase settles both ends first, then picks a
 * formula; the bounce and elastic curves go through helpers, which can therefore count on t lying
 * strictly between 0 and 1. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas that meet at height 1, with low points at 0, 0.75, 0.9375 and 0.984375. The
// factor 7.5625 is 2.75 squared, so the first piece reaches 1 exactly at t = 1/2.75.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Elastic curves after Penner; an amplitude below 1 is raised to 1, as the curve needs.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is passed by reference, so the raised value is also the one the caller
    // multiplies by.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // This shift makes the wave start at -1 once scaled, so that OutElastic gives 0 at t = 0. asin
    // needs an argument of at most 1, hence the minimum amplitude; amplitude 2 with period 0.3
    // gives 0.025.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    // Progress now runs from -1 to 1, with a growing wave below 0 and a fading one above. Both
    // halves give 0.5 at the middle.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

} // namespace

float EvaluateEase(Ease ease, float t, float param, float period) {
    // Exact ends whatever the curve's rounding, so a finished tween sits exactly on its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Both readings of param are prepared and the chosen curve uses one or neither. An overshoot
    // of 0 is kept as 0, which turns InBack into a plain cubic.
    const float s = param < 0.0f ? kDefaultOvershoot : param;
    const float amp = param < 0.0f ? 1.0f : param;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        // Both halves give 0.5 at t = 0.5, and the other two-part curves join there as well.
        return t < 0.5f ? 2.0f * t * t : -2.0f * t * t + 4.0f * t - 1.0f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.0f * t * t * t;
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        const float u = t - 1.0f;
        return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
        // Here u is not doubled as in the cubic and quintic cases, so the factor is 8 in both
        // halves: 8 * 0.5^4 = 0.5.
        if (t < 0.5f) return 8.0f * t * t * t * t;
        const float u = t - 1.0f;
        return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        const float u = t - 1.0f;
        return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f) return 16.0f * t * t * t * t * t;
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo:
        // The formula gives about 0.001 at t = 0, not 0; the early return above supplies the exact
        // start.
        return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
        return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
        const float u = t - 1.0f;
        return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
        if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    case Ease::InElastic:
        // A period of 0 or less takes the default, so the helpers never divide by zero.
        return InElastic(t, amp, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic:
        return OutElastic(t, amp, period > 0.0f ? period : 0.3f);
    case Ease::InOutElastic:
        return InOutElastic(t, amp, period > 0.0f ? period : 0.45f);
    case Ease::InBack:
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, which would also halve the overshoot. The larger
        // factor makes up for it: with the default, the dip stays near -0.1 as in InBack.
        const float s2 = s * 1.525f;
        const float u = t * 2.0f;
        if (u < 1.0f) return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
        const float v = u - 2.0f;
        return 0.5f * (v * v * ((s2 + 1.0f) * v + s2) + 2.0f);
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // The first half is a mirrored bounce at half size: t = 0.25 gives 0.5 * (1 - 0.765625),
        // about 0.117.
        if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
        return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value outside the enum, which then plays as linear.
    return t;
}

// The names must follow the enum's order, since the value is the index. A curve added to the enum
// without a name here would leave a null entry.
const char* EaseName(Ease ease) {
    static const char* const kNames[kEaseCount] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce"};
    const int i = static_cast<int>(ease);
    return (i >= 0 && i < kEaseCount) ? kNames[i] : "Unknown";
}

} // namespace engine
