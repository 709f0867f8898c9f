/*
 * Moves the camera in each LateUpdate towards one goal, either a drift step or the target plus its
 * offset, and plays a separate up-and-down tween on the same transform.
 */
#include "game/characters/CameraCtrl.h"

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"

void CameraCtrl::Start() {
    if (!_target) engine::Log::Info("カメラの追従対象が設定されていません");
    defaultPosY = transform()->position().y;
}

void CameraCtrl::LateUpdate() {
    if (m_cameraStop) return;
    engine::Transform* t = transform();
    const glm::vec3 pos = t->position();
    const float dt = engine::Time::deltaTime;
    glm::vec3 goal = pos;
    if (isFixMove)
        goal = pos + fixMoveSpeed * 60.0f * dt;
    else if (engine::GameObject* target = _target.Get())
        goal = target->transform()->position() + _offset;
    // At 60 frames per second the mix covers 4/60, about 7%, of the remaining distance each frame.
    t->SetPosition(_is_smooth ? glm::mix(pos, goal, SMOOTH_RATE * dt) : goal);
}

void CameraCtrl::MoveUpDown() {
    engine::Transform* t = transform();
    // A running move is killed and the starting height restored first, since relative tweens would
    // otherwise build on a half-finished one.
    engine::Tweens::KillByTarget(t);
    const glm::vec3 pos = t->position();
    t->SetPosition(glm::vec3(pos.x, defaultPosY, pos.z));
    engine::Tweens::NewSequence()
        .Append(engine::DOMoveY(t, updownDir, updownTime * 0.8f).SetRelative().SetEase(engine::Ease::Linear))
        .Append(engine::DOMoveY(t, -updownDir, updownTime * 0.2f).SetRelative().SetEase(engine::Ease::InCubic))
        .SetTarget(t);
}
