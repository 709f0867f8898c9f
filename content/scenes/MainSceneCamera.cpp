// The game camera's follow, bound to the player.
#include "content/scenes/MainSceneParts.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/characters/CameraCtrl.h"

namespace content {

namespace {
struct CameraTuning {
    glm::vec3 offset; // from the player to the camera
    bool smooth;
};
const CameraTuning kCamera{
    .offset = glm::vec3(0.0f, 12.0f, -14.0f),
    .smooth = true,
};
} // namespace

// Both objects must already be in the scene. If either is missing, the error is logged and the
// camera gets no follow component.
void BindMainCamera(engine::Scene& _scene) {
    engine::GameObject* cam = _scene.Find(names::kMainCamera);
    engine::GameObject* player = _scene.Find(names::kPlayer);
    if (!cam || !player) {
        engine::Log::Error("MainScene: the camera follow needs the camera and the player");
        return;
    }
    auto* follow = cam->AddComponent<CameraCtrl>();
    follow->_target = player;
    follow->_offset = kCamera.offset;
    follow->_is_smooth = kCamera.smooth;
    const glm::vec3 at = player->transform()->position();
    // Placing the camera at its offset now avoids a glide from elsewhere: with the player at the
    // origin it starts at (0, 12, -14), looking down at them.
    cam->transform()->SetPosition(at + kCamera.offset);
    cam->transform()->LookAt(at);
}

} // namespace content
