#pragma once
// Where UI rectangles land on the screen (pixels from the lower-left). Screen-space canvases place
// their root so that world units are screen pixels, so these work on world corners directly.
#include <glm/glm.hpp>

#include "engine/scene/RectTransform.h"

namespace engine::ui {

// The screen-space bounding rectangle of a UI element under a screen-space canvas;
// false when the element is not under one. Brings the canvas placement up to date first.
bool ScreenRect(const RectTransform* rt, Rect& out);

// Bounding rectangle of the world corners in x and y.
Rect WorldBounds(const RectTransform* rt);

// The screen point in the element's local rectangle space (pivot at the origin), seen straight
// along the screen's z axis; false when the element is degenerate (zero scale) or edge-on.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, const glm::vec2& screen, glm::vec2& local);
bool RectangleContainsScreenPoint(const RectTransform* rt, const glm::vec2& screen);

// The largest rectangle of the given width / height ratio centred in r.
Rect AspectFit(const Rect& r, float aspect);
Rect Intersect(const Rect& a, const Rect& b);

} // namespace engine::ui
