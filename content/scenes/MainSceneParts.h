#pragma once
// The pieces of "MainScene", each built by one file; MainScene.cpp puts them together and wires
// the hub's references by object name.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace content {

// The hub's object: the hub first (its creation step runs before all others), then its managers.
engine::GameObject* BuildHubObject(engine::Scene& _scene);
// Camera, light, sea and the player.
void BuildWorld(engine::Scene& _scene);
// The camera's follow of the player.
void BindMainCamera(engine::Scene& _scene);
// The main canvas "Canvas": the in-game display, notice slots, day text and ring gauge, the screen
// layers, the blocking backgrounds, the red alert and the loading overlay.
engine::GameObject* BuildMainCanvas(engine::Scene& _scene);
void BuildScreenLayers(engine::Scene& _scene, engine::GameObject* _canvas);
void BuildOverlays(engine::Scene& _scene, engine::GameObject* _canvas);
// The developer panel's own canvas "DebugCanvas".
engine::GameObject* BuildDebugCanvas(engine::Scene& _scene);
// Hands the hub and its managers their references, found by name.
void WireMainScene(engine::Scene& _scene, engine::GameObject* _hubObj);
// The title's and the game-over screen's references into the world, the in-game display and the
// hub (MainSceneTitle.cpp).
void WireTitleScreens(engine::Scene& _scene, engine::GameObject* _hubObj);

// Names of the objects the wiring looks for.
namespace names {
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kMainCamera = "Main Camera";
inline constexpr const char* kJoystick = "Canvas/Joystick";
inline constexpr const char* kNoticeSlots = "Canvas/ConstPos";
inline constexpr int kNoticeSlotCount = 13;
} // namespace names

} // namespace content
