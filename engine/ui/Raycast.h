#pragma once
// UI hit tests at a screen point (pixels from the lower-left), top-most first.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/PointerEventData.h"

namespace engine {
class Scene;
}

namespace engine::ui {

// Graphics with raycastTarget under the point on screen-space canvases, nearest the viewer first:
// canvases by sortingOrder (then creation order), later-drawn graphics before earlier ones.
// Skips inactive objects, disabled graphics, graphics under a canvas group that does not block
// raycasts, and points outside a mask above the graphic.
std::vector<RaycastResult> RaycastAll(Scene& scene, const glm::vec2& screen);
std::vector<RaycastResult> RaycastAll(const glm::vec2& screen); // the current scene

// Whether any UI graphic catches the point.
bool IsPointerOverUI(const glm::vec2& screen);
// Whether a Button (on a hit object or one of its parents) lies under the point.
bool IsButtonUnder(const glm::vec2& screen);

namespace detail {
// RaycastAll without bringing the canvases up to date first (the event system has just done that).
std::vector<RaycastResult> RaycastNoRefresh(const Scene& scene, const glm::vec2& screen);
} // namespace detail

} // namespace engine::ui
