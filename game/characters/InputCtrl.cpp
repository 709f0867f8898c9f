/*
 * Reads the engine's touch list anew on each call, so an answer holds for the current frame. Some
 * calls go by place in the list, others by finger id, which lets the joystick keep to its own
 * finger when a second one lands.
 */
#include "game/characters/InputCtrl.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace {
const engine::Touch* FindFinger(int _fingerId) {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == _fingerId) return &t;
    return nullptr;
}

// A lifted or cancelled finger can still be in the list with its last phase, so being found is not
// enough to count as held.
bool IsHeld(const engine::Touch& _t) {
    return _t.phase != engine::TouchPhase::Ended && _t.phase != engine::TouchPhase::Canceled;
}
} // namespace

InputCtrl::TouchInfo InputCtrl::GetTouch() {
    if (engine::Input::touchCount() == 0) return TouchInfo::None;
    switch (engine::Input::GetTouch(0).phase) {
    case engine::TouchPhase::Began:
        return TouchInfo::Began;
    case engine::TouchPhase::Moved:
        return TouchInfo::Moved;
    case engine::TouchPhase::Stationary:
        return TouchInfo::Stationary;
    case engine::TouchPhase::Ended:
        return TouchInfo::Ended;
    case engine::TouchPhase::Canceled:
        return TouchInfo::Canceled;
    }
    return TouchInfo::None;
}

glm::vec3 InputCtrl::GetTouchPosition(int _idx) {
    const int count = engine::Input::touchCount();
    if (count == 0) return glm::vec3(0.0f);
    // Clamps to the list: with 2 touches, index 5 reads touch 1 and index -3 reads touch 0.
    const int idx = _idx < 0 ? 0 : (_idx >= count ? count - 1 : _idx);
    return glm::vec3(engine::Input::GetTouch(idx).position, 0.0f);
}

bool InputCtrl::GetTouchPositionByFinger(int _fingerId, glm::vec3& _out) {
    const engine::Touch* t = FindFinger(_fingerId);
    // _out keeps its old value when the finger is not found.
    if (!t) return false;
    _out = glm::vec3(t->position, 0.0f);
    return true;
}

bool InputCtrl::IsFingerHeld(int _fingerId) {
    const engine::Touch* t = FindFinger(_fingerId);
    return t && IsHeld(*t);
}

bool InputCtrl::IsAnyFingerHeldAbove(float _y) {
    for (const engine::Touch& t : engine::Input::touches())
        if (IsHeld(t) && t.position.y > _y) return true;
    return false;
}

glm::vec3 InputCtrl::GetTouchWorldPosition(const engine::Camera* _camera) {
    if (!_camera) return glm::vec3(0.0f);
    return _camera->ScreenToWorldPoint(GetTouchPosition(0));
}
