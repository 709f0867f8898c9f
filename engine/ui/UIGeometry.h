#pragma once
// Where UI rectangles land on the screen (pixels from the lower-left).
#include "engine/scene/RectTransform.h"

namespace engine::ui {

// The screen-space bounding rectangle of a UI element under a screen-space canvas;
// false when the element is not under a canvas.
bool ScreenRect(const RectTransform* rt, Rect& out);

} // namespace engine::ui
