#pragma once
// The island panels of the in-game display and the island service's editor values.
#include "engine/scene/Scene.h"
#include "engine/ui/Node.h"

class IslandManager;

namespace content {

// "IslandInfo" under the in-game display: the item-island and beast-island panels and the equipped
// holy sword's name, picture, label and score.
void BuildIslandHud(const engine::ui::Node& _gameUI);
// Hands the island service its panels (under _hudPath) and the grid's values.
void WireIslandManager(engine::Scene& _scene, IslandManager& _manager, const char* _hudPath);

} // namespace content
