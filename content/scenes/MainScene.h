#pragma once
// The main scene, where everything but the loading scene lives.
#include "engine/scene/Scene.h"

namespace content {

inline constexpr const char* kMainSceneName = "MainScene";

void BuildMainScene(engine::Scene& _scene);
// The game's own physics layers ("TREE" and friends) and which of them never meet.
void RegisterGameLayers();
// Beasts' bodies, and the islands' ground.
inline constexpr const char* kEnemyLayer = "ENEMY";
inline constexpr const char* kEarthLayer = "EARTH";

} // namespace content
