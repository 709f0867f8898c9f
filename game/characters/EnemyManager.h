#pragma once
// The enemy registry: the live enemies and the non-enemy animals (pet cats) that clearing removes too.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/EnemyAI.h"

class EnemyManager : public engine::Component {
public:
    void PauseAllEnemy();
    void ResumeAllEnemy();
    // Destroys every enemy and every non-enemy animal and empties both lists.
    void ClearAllEnemy();
    // Removes every enemy whose island is not one of _keepIDs.
    void DeleteAnotherIslandEnemy(const std::vector<int>& _keepIDs);
    // The nearest living enemy on the player's island; the earlier one wins a tie. None (and the
    // largest float) when there is no such enemy.
    EnemyAI* GetMostNearEnemy(const glm::vec3& _pos, float& _sqrDistance) const;

    std::vector<engine::Ref<EnemyAI>> m_enemyList;
    std::vector<engine::Ref<engine::GameObject>> m_noneEnemyAnimlList;
};
