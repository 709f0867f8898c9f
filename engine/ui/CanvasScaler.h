#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine::ui {

// Scales a canvas with the screen size from a reference resolution.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    static constexpr glm::vec2 kReferenceResolution{750.0f, 1334.0f};

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution = kReferenceResolution;
    // 0 matches the width, 1 the height; values between blend the two in log space.
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f; // ConstantPixelSize only

    float ScaleFactorFor(float screenWidth, float screenHeight) const;

    // The game's rule: match the height (1) on screens relatively wider than the reference
    // (width / height above 750 / 1334), the width (0) otherwise.
    static float MatchForScreen(int screenWidth, int screenHeight);
};

} // namespace engine::ui
