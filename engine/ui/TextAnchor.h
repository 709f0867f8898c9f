#pragma once
// The nine anchors are shared with 3D texts (engine::TextAnchor, row by row from the top).
#include "engine/render/TextMesh.h"

namespace engine::ui {

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom.
inline float VerticalFractionFromTop(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

} // namespace engine::ui
