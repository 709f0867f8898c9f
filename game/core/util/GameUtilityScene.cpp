// Helpers that work on the scene: object creation, ground height, UI hit tests, delayed actions.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UIGeometry.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"

// Turns positions and objects of the running scene into new objects, heights, directions and
// screen tests, and keeps no state of its own. Templates come from the ResourceManager cache,
// which must already hold the path, because its lookup does not load on demand. The camera helpers
// fetch the main camera at each call and give false or a zero vector without one. The helpers that
// take two objects do nothing, or give zero, when either is null; BlowOff builds its push on
// GetAngleVec.
engine::GameObject* GameUtility::CreateObject(const std::string& _resName, const glm::vec3& _pos,
                                              std::optional<glm::vec3> _scale, float _angle) {
    ResourceManager* resources = ResourceManager::Instance();
    auto tmpl = resources ? resources->GetResource<engine::Template>(_resName) : nullptr;
    if (!tmpl) {
        engine::Log::Error("リソース" + _resName + " がありませんでした");
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(*tmpl, _pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!obj) return nullptr;
    if (_scale) obj->transform()->SetLocalScale(*_scale);
    // Only an angle above zero is applied; otherwise the object keeps the identity rotation it was
    // created with.
    if (_angle > 0.0f) obj->transform()->SetLocalEulerAngles(glm::vec3(0.0f, _angle, 0.0f));
    return obj;
}

// Casts from 10 above the point to 10 below it, so a point at y 3 finds ground between 13 and -7.
// The highest EARTH hit wins, raised to _minPos if lower.
float GameUtility::GetUptoDownPos(const glm::vec3& _pos, const engine::GameObject* _ignored, float _minPos) {
    const auto hits =
        engine::Physics::RaycastAll(_pos + glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), 20.0f,
                                    engine::Physics::kDefaultRaycastLayers);
    bool found = false;
    float height = 0.0f;
    for (const auto& hit : hits) {
        const engine::GameObject* obj = hit.gameObject();
        if (!obj || obj == _ignored || !obj->CompareTag("EARTH")) continue;
        // The first hit is taken as it is, so ground below zero is not lost to the initial 0.
        height = found ? std::max(height, hit.point.y) : hit.point.y;
        found = true;
    }
    return found ? std::max(height, _minPos) : _minPos;
}

bool GameUtility::IsUnderButton(const glm::vec3& _screenPos) {
    if (!engine::Camera::main()) return false;
    return engine::ui::IsButtonUnder(glm::vec2(_screenPos));
}

// No handle is returned, so the caller cannot cancel the action, and whatever it captures must
// still be valid when it runs.
void GameUtility::SetAction(std::function<void()> _action, float _time) {
    engine::Tweens::NewSequence().AppendInterval(_time).AppendCallback(std::move(_action));
}

engine::Routine GameUtility::WaitForSecondsByDelta(float _time) {
    float sum = 0.0f;
    while (sum < _time) {
        co_await engine::NextFrame();
        sum += engine::Time::deltaTime;
    }
}

void GameUtility::RotateSlow(engine::GameObject* _myObj, engine::GameObject* _targetObj, float _time) {
    if (!_myObj || !_targetObj) return;
    const glm::vec3 d = _targetObj->transform()->position() - _myObj->transform()->position();
    if (glm::length(d) <= 0.0f) return;
    const float cosA = glm::dot(glm::vec3(-1.0f, 0.0f, 0.0f), glm::normalize(d));
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float a = glm::degrees(std::acos(std::clamp(cosA, -1.0f, 1.0f)));
    // On level ground a target towards +Z gives 90 - 90 = 0, one towards +X gives 180 - 90 = 90.
    const float yaw = (d.z < 0.0f ? -a : a) - 90.0f;
    engine::DORotate(_myObj->transform(), glm::vec3(0.0f, yaw, 0.0f), _time);
}

glm::vec3 GameUtility::GetAngleVec(const engine::GameObject* _from, const engine::GameObject* _to) {
    if (!_from || !_to) return glm::vec3(0.0f);
    glm::vec3 d = _to->transform()->position() - _from->transform()->position();
    d.y = 0.0f;
    const float len = glm::length(d);
    return len > 0.0f ? d / len : glm::vec3(0.0f);
}

void GameUtility::BlowOff(const engine::GameObject* _obj, engine::GameObject* _target, float _height,
                          float _power) {
    if (!_obj || !_target) return;
    engine::Rigidbody* body = _target->GetComponent<engine::Rigidbody>();
    if (!body) return;
    glm::vec3 dir = GetAngleVec(_obj, _target);
    // Set after normalizing, so height 0.5 with power 10 pushes 10 sideways and 5 up.
    dir.y = _height;
    body->AddForce(dir * _power, engine::ForceMode::Impulse);
}

bool GameUtility::IsInsideScreenCamera(const glm::vec3& _worldPos) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const glm::vec3 v = camera->WorldToViewportPoint(_worldPos);
    // Accepts a tenth of the width beyond either side, but leaves out the bottom fifth and top
    // tenth of the view.
    return v.x >= -0.1f && v.x <= 1.1f && v.y >= 0.2f && v.y <= 0.9f;
}

glm::vec2 GameUtility::GetScreenPos(const engine::RectTransform* _canvasRect, const glm::vec3& _worldPos,
                                    const glm::vec3& _offset) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !_canvasRect) return glm::vec2(0.0f);
    glm::vec2 local(0.0f);
    engine::ui::ScreenPointToLocalPointInRectangle(
        _canvasRect, glm::vec2(camera->WorldToScreenPoint(_worldPos + _offset)), local);
    return local;
}


void GameUtility::CallEnemiesSeqByNum(float /*_allTime*/, int /*_allNum*/) {
    engine::Log::Info("GameUtility.CallEnemiesSeqByNum: not built yet");
}
