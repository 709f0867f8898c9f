/*
 * Answers questions about the engine's current touches through static methods, by index or by
 * finger id. The id lookups share FindFinger and report a missing finger to the caller, while the
 * index lookups fall back to zero or to the nearest valid touch.
 */
#include "game/characters/InputCtrl.h"

#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

glm::vec3 InputCtrl::TouchPosition{0.0f};
ENGINE_RESET_STATICS([] { InputCtrl::TouchPosition = glm::vec3(0.0f); });

namespace {
const engine::Touch* FindFinger(int _fingerId) {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == _fingerId) return &t;
    return nullptr;
}
} // namespace

InputCtrl::TouchInfo InputCtrl::GetTouch() {
    if (engine::Input::touchCount() == 0) return TouchInfo::None;
    switch (engine::Input::GetTouch(0).phase) {
    case engine::TouchPhase::Began: return TouchInfo::Began;
    case engine::TouchPhase::Moved: return TouchInfo::Moved;
    case engine::TouchPhase::Stationary: return TouchInfo::Stationary;
    case engine::TouchPhase::Ended: return TouchInfo::Ended;
    case engine::TouchPhase::Canceled: return TouchInfo::Canceled;
    }
    return TouchInfo::None;
}

// With two touches, index 5 reads touch 1 and index -3 reads touch 0. Without touches the zero is
// returned but TouchPosition keeps its earlier value.
glm::vec3 InputCtrl::GetTouchPosition(int _idx) {
    const int count = engine::Input::touchCount();
    if (count == 0) return glm::vec3(0.0f);
    const int idx = _idx < 0 ? 0 : (_idx >= count ? count - 1 : _idx);
    TouchPosition = glm::vec3(engine::Input::GetTouch(idx).position, 0.0f);
    return TouchPosition;
}

bool InputCtrl::GetTouchPositionByFinger(int _fingerId, glm::vec3& _out) {
    const engine::Touch* t = FindFinger(_fingerId);
    if (!t) return false;
    _out = glm::vec3(t->position, 0.0f);
    return true;
}

// A finger in its Ended or Canceled frame is still listed, so the phase has to be checked too.
bool InputCtrl::IsFingerHeld(int _fingerId) {
    const engine::Touch* t = FindFinger(_fingerId);
    return t && t->phase != engine::TouchPhase::Ended && t->phase != engine::TouchPhase::Canceled;
}

// Also overwrites TouchPosition, since it reads through GetTouchPosition.
glm::vec3 InputCtrl::GetTouchWorldPosition(const engine::Camera* _camera) {
    if (!_camera) return glm::vec3(0.0f);
    return _camera->ScreenToWorldPoint(GetTouchPosition(0));
}
