/*
 * Keeps the drag state that spans several pointer events and passes the events on to its
 * subscribers. A drag opens with the first finger and closes when the last dragging finger ends;
 * _draggingDataDict holds the latest data of the fingers in between. Drag steps go out twice, once
 * as pointer data and once as a step in world space.
 */
#include "game/characters/TouchEventHandler.h"

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UIGeometry.h"
#include "game/characters/InputCtrl.h"
#include "game/hub/GameCommonManager.h"

void TouchEventHandler::OnPointerDown(engine::ui::PointerEventData& _e) {
    _isPressing = true;
    onBeginPress.Invoke(_e);
    onPress.Invoke(true);
}

void TouchEventHandler::OnPointerUp(engine::ui::PointerEventData& _e) {
    _isPressing = false;
    onEndPress.Invoke(_e);
    onPress.Invoke(false);
    if (_isPinching && _draggingDataDict.size() <= 1) {
        _isPinching = false;
        onEndPinch.Invoke();
    }
}

void TouchEventHandler::OnBeginDrag(engine::ui::PointerEventData& _e) {
    // A second finger that joins a running drag must not move the reference point, or part of the
    // next world step would be lost.
    if (!_isDragging) _beforeTapWorldPoint = GetTapWorldPoint();
    _isDragging = true;
    onBeginDrag.Invoke(_e);
    _draggingDataDict[_e.pointerId] = _e;
}

void TouchEventHandler::OnDrag(engine::ui::PointerEventData& _e) {
    if (!_isDragging) {
        // A step that arrives without an open drag only opens it; onDrag follows from the next
        // step on.
        OnBeginDrag(_e);
        return;
    }
    _draggingDataDict[_e.pointerId] = _e;
    if (_isPinching) {
        _isDragging = false;
        _isPinching = false;
        onEndPinch.Invoke();
        OnBeginDrag(_e);
    }
    onDrag.Invoke(_e);
    const glm::vec3 p = GetTapWorldPoint();
    // The step counts from the previous event: world points 2, 5 and 9 on an axis send 3, then 4.
    onDragIn3D.Invoke(p - _beforeTapWorldPoint);
    _beforeTapWorldPoint = p;
}

void TouchEventHandler::OnEndDrag(engine::ui::PointerEventData& _e) {
    _draggingDataDict.erase(_e.pointerId);
    // Another finger that still drags keeps the drag running, so its next step is not swallowed
    // as a new beginning.
    _isDragging = !_draggingDataDict.empty();
    onEndDrag.Invoke(_e);
}

glm::vec3 TouchEventHandler::GetTapWorldPoint() const {
    // The main camera comes from the hub; the steering area also works in a scene without a game
    // (the stick's own test scene), and then has no world point.
    GameCommonManager* hub = GameCommonManager::GetInstance();
    engine::Camera* cam = hub ? hub->GetMainCamera() : nullptr;
    if (!cam) return glm::vec3(0.0f);
    glm::vec2 local(0.0f);
    engine::ui::ScreenPointToLocalPointInRectangle(gameObject()->rectTransform(),
                                                   glm::vec2(InputCtrl::GetTouchPosition(0)), local);
    // The depth is the camera's z negated: a camera at z = -10 gives 10.
    return cam->ScreenToWorldPoint(glm::vec3(local, -cam->transform()->position().z));
}

void TouchEventHandler::Pinch() {
    if (_draggingDataDict.size() < 2) return;
    auto it = _draggingDataDict.begin();
    const glm::vec2 a = it->second.position;
    const glm::vec2 b = (++it)->second.position;
    const float distance = glm::distance(a, b);
    if (_isPinching) {
        onPinch.Invoke(distance - _beforeDistanceOfPinch);
    } else {
        _isPinching = true;
        onBeginPinch.Invoke();
    }
    _beforeDistanceOfPinch = distance;
}
