#pragma once
// The beast templates at their resource paths and the enemy HP gauge "Prefab/UI/EnemyGage_HP".
namespace content {

void RegisterEnemyTemplates();

} // namespace content
