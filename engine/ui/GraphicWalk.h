#pragma once
// Depth-first walk over the graphics of a canvas in draw order, carrying what the tree above each
// one decides: canvas-group alpha and raycast blocking, and mask clipping.
#include <functional>

#include "engine/scene/RectTransform.h"

namespace engine::ui {

class Canvas;
class Graphic;

struct GraphicVisit {
    Graphic* graphic = nullptr;
    float groupAlpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clipRect;     // world units; valid when clipped
    int depth = 0;     // draw index in the canvas
    bool drawn = true; // false for a mask's own graphic with showMaskGraphic off
};

// Visits the active, enabled graphics under the canvas (nested canvases included).
void WalkGraphics(const Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit);

} // namespace engine::ui
