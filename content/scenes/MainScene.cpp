#include "content/scenes/MainScene.h"

#include "content/resources/ResourceStandIns.h"
#include "content/scenes/MainSceneParts.h"
#include "content/ui/JoystickUI.h"
#include "content/world/TitleDemo.h"
#include "engine/app/SceneManager.h"
#include "engine/physics/Layers.h"

namespace content {

void RegisterGameLayers() {
    if (engine::Layers::Find("TREE") < 0) engine::Layers::Set(engine::Layers::kFirstUserLayer, "TREE");
}

void BuildMainScene(engine::Scene& _scene) {
    RegisterGameLayers();
    RegisterResourceStandIns();
    _scene.Build([&_scene]() -> engine::GameObject* {
        engine::GameObject* hub = BuildHubObject(_scene);
        BuildWorld(_scene);
        BuildTitleDemo(_scene);
        BindMainCamera(_scene);
        engine::GameObject* canvas = BuildMainCanvas(_scene);
        BuildJoystickUI(canvas);
        BuildScreenLayers(_scene, canvas);
        BuildOverlays(_scene, canvas);
        BuildDebugCanvas(_scene);
        WireMainScene(_scene, hub);
        return hub;
    });
}

namespace {
const bool s_registered = [] {
    engine::SceneManager::Register(kMainSceneName, BuildMainScene, true);
    return true;
}();
} // namespace

} // namespace content
