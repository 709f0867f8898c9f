#include "content/scenes/MainScene.h"

#include "content/resources/ResourceStandIns.h"
#include "content/scenes/MainSceneParts.h"
#include "content/ui/JoystickUI.h"
#include "content/world/TitleDemo.h"
#include "engine/app/SceneManager.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

namespace content {

void RegisterGameLayers() {
    const struct {
        const char* name;
        int index;
    } layers[] = {
        {.name = "TREE", .index = engine::Layers::kFirstUserLayer},
        {.name = kEnemyLayer, .index = engine::Layers::kFirstUserLayer + 1},
        {.name = kEarthLayer, .index = engine::Layers::kFirstUserLayer + 2},
    };
    // A name already registered keeps its index, so building the scene again changes nothing. That
    // index may differ from the table's, hence the lookup by name below.
    for (const auto& layer : layers)
        if (engine::Layers::Find(layer.name) < 0) engine::Layers::Set(layer.index, layer.name);
    // A beast's body trigger always overlaps the ground it walks on, and no rule reads that touch:
    // the pair is never tested.
    engine::Physics::IgnoreLayerCollision(engine::Layers::Find(kEnemyLayer),
                                          engine::Layers::Find(kEarthLayer));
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
        // Runs last, when the objects it may connect all exist.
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
