/*
 * Turns a screen size into a canvas scale factor, either a fixed one or a blend of the width and
 * height ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // A zero or negative size has no usable ratio or logarithm.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    // Blending in log space keeps a half match symmetric: 2x wider and 2x taller average to 1.
    const float logW = std::log2(screenWidth / referenceResolution.x);
    const float logH = std::log2(screenHeight / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a 1500 x 1334 screen and a 750 x 1334 reference, logW is 1 and logH is 0: match 0 gives
    // 2, match 0.5 about 1.41 and match 1 gives 1.
    return std::exp2(logW + (logH - logW) * match);
}

float CanvasScaler::MatchForScreen(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return 0.0f;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    return aspect > kReferenceResolution.x / kReferenceResolution.y ? 1.0f : 0.0f;
}

} // namespace engine::ui
