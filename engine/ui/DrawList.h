#pragma once
// What the host draws for the UI, in order.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/RectTransform.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class Canvas;
class Graphic;

struct DrawItem {
    const Graphic* graphic = nullptr; // Image, RawImage or Text (dynamic_cast to tell)
    glm::vec4 color{1.0f};            // colour x tint, alpha x canvas alpha x canvas-group alpha
    glm::mat4 localToWorld{1.0f};     // of the graphic's rectangle (its rect() is in this space)
    glm::vec3 corners[4];             // world: lower-left, upper-left, upper-right, lower-right
    bool clipped = false;
    Rect clipRect; // world units (screen pixels on a screen-space canvas); valid when clipped
};

struct CanvasDrawList {
    const Canvas* canvas = nullptr;
    std::vector<DrawItem> items; // back to front
};

// Every active root canvas in draw order (sortingOrder, then creation order), each with its visible
// graphics depth-first in hierarchy order. Fully transparent graphics are left out. Places the
// canvases first so the list matches this frame's layout.
std::vector<CanvasDrawList> CollectDrawList(Scene& scene);

} // namespace engine::ui
