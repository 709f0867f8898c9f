#pragma once
// What a pointer handler is told: where the pointer is, where it went down, what it pressed.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

class Graphic;
class Canvas;

struct RaycastResult {
    Ref<GameObject> gameObject; // the graphic's object
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    int sortingOrder = 0;
    int depth = 0; // draw index inside the canvas; higher is nearer the viewer
    glm::vec2 screenPosition{0.0f};
    bool isValid() const { return gameObject.Get() != nullptr; }
};

struct PointerEventData {
    int pointerId = 0; // the touch's finger id; the mouse is 0
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f}; // movement since the previous frame, pixels
    glm::vec2 pressPosition{0.0f};
    float clickTime = 0.0f; // unscaled time of the last click
    int clickCount = 0;

    Ref<GameObject> pointerEnter;    // object under the pointer
    Ref<GameObject> pointerPress;    // object that took the press (receives up and click)
    Ref<GameObject> rawPointerPress; // object hit at press time, handler or not
    Ref<GameObject> pointerDrag;     // object that receives drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true; // a handler may clear it in OnInitializePotentialDrag

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

} // namespace engine::ui
