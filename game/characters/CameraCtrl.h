#pragma once
// The game camera's follow: after every frame's other work it puts the camera at its target plus a
// fixed offset, smoothed or not, or lets it drift at a constant velocity. Shakes go through the
// engine camera's shake offset, so following never cancels them.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class CameraCtrl : public engine::Component {
public:
    // Share of the remaining distance covered per second while smoothing.
    static constexpr float SMOOTH_RATE = 4.0f;

    void SetFixMove(bool _isFixMove) { isFixMove = _isFixMove; }
    glm::vec3 GetFixMoveSpeed() const { return fixMoveSpeed; }
    // Enable or disable the per-frame placing.
    void SetActive() { SetEnabled(true); }
    void SetDeactive() { SetEnabled(false); }
    // Back to the starting height, then up by updownDir and down again over updownTime.
    void MoveUpDown();

    bool isFixMove = false;
    engine::Ref<engine::GameObject> _target;
    bool _is_smooth = false;
    glm::vec3 _offset{0.0f};
    // Drift per 1/60 s.
    glm::vec3 fixMoveSpeed{0.0f};
    // Following suspended.
    bool m_cameraStop = false;
    float updownTime = 4.0f;
    float updownDir = 10.0f;
    float defaultPosY = 0.0f;

protected:
    void Start() override;
    void LateUpdate() override;
};
