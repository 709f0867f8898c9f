// The hub object with its managers, and the 3D side of the main scene.
#include "content/audio/SoundClips.h"
#include "content/characters/PlayerContent.h"
#include "content/effects/EffectTemplates.h"
#include "content/scenes/MainSceneParts.h"
#include "content/world/Sea.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/EnemyPopManager.h"
#include "game/characters/FoodManager.h"
#include "game/characters/GageManager.h"
#include "game/core/ui/ConstPosManager.h"
#include "game/core/ui/DebugManager.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/PitfallsManager.h"
#include "game/screens/PurchaseManager.h"
#include "game/world/EndingManager.h"
#include "game/world/IslandManager.h"
#include "game/world/SkyboxManager.h"

namespace content {

namespace {
// Where the run start puts the player: the home island stands at the origin.
const glm::vec3 kPlayerStart(11.0f, 0.5f, -13.0f);
// Up and back from the player: with the start at (11, 0.5, -13) the camera stands at (11, 12.5,
// -27).
const glm::vec3 kCameraOffset(0.0f, 12.0f, -14.0f);
} // namespace

// The managers share one object because the wiring reaches them with GetComponent on the hub
// object; one moved elsewhere would no longer be found there.
engine::GameObject* BuildHubObject(engine::Scene& _scene) {
    engine::GameObject* hub = _scene.CreateGameObject("GameCommonManager");
    hub->AddComponent<GameCommonManager>();
    hub->AddComponent<DebugManager>();
    hub->AddComponent<GageManager>();
    hub->AddComponent<ItemManager>();
    hub->AddComponent<ItemPopManager>();
    hub->AddComponent<EnemyPopManager>();
    hub->AddComponent<EnemyManager>();
    hub->AddComponent<ResourceManager>();
    hub->AddComponent<CraftManager>();
    hub->AddComponent<FoodManager>();
    hub->AddComponent<IslandManager>();
    hub->AddComponent<ConstPosManager>();
    hub->AddComponent<PurchaseManager>();
    hub->AddComponent<PitfallsManager>();
    hub->AddComponent<SkyboxManager>();
    hub->AddComponent<EndingManager>();
    // These two stand on objects of their own, and WireMainScene finds them by exactly these
    // names.
    AddAudioManager(_scene.CreateGameObject("AudioManager"));
    AddEffectManager(_scene.CreateGameObject("EffectManager"));
    return hub;
}

// "Main Camera" and "Directional Light" are paths the wiring looks up, so renaming them here
// breaks the title's camera reference and the sky's light.
void BuildWorld(engine::Scene& _scene) {
    engine::GameObject* cam = _scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition(kPlayerStart + kCameraOffset);
    // Comes after SetPosition, since the view direction is worked out from where the camera
    // stands.
    cam->transform()->LookAt(kPlayerStart);

    engine::GameObject* light = _scene.CreateGameObject("Directional Light");
    light->AddComponent<engine::Light>();
    // Only the rotation is set, as a directional light shines the same way wherever it stands.
    light->transform()->SetEulerAngles(glm::vec3(50.0f, -30.0f, 0.0f));

    BuildSea(_scene);

    // The same point the camera was aimed at, so the first view has the player in its centre.
    BuildPlayer(_scene, kPlayerStart);
}

} // namespace content
