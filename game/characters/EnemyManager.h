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
    void AddEnemy(EnemyAI* _enemy);
    // Takes the enemy off the list and off its island's count (never below 0), and destroys its
    // object shortly after. An enemy whose island is gone is still removed; one that is no longer
    // listed changes nothing.
    void DelEnemy(EnemyAI* _enemy);
    // Destroys every enemy and every non-enemy animal, empties both lists and zeroes the counts.
    void ClearAllEnemy();
    void PauseAllEnemy();
    void ResumeAllEnemy();
    // The nearest living enemy on the player's island; the earlier one wins a tie. None (and the
    // largest float) when there is no such enemy.
    EnemyAI* GetMostNearEnemy(const glm::vec3& _pos, float& _sqrDistance) const;
    // Removes every enemy whose island is not one of _keepIDs.
    void DeleteAnotherIslandEnemy(const std::vector<int>& _keepIDs);
    const std::vector<engine::Ref<EnemyAI>>& GetEnemyList() const { return m_enemyList; }
    int GetEnemyNum() const { return static_cast<int>(m_enemyList.size()); }
    // Only the enemies on the player's island stay active.
    void CheckInIsland();

    static constexpr float DESTROY_DELAY = 0.5f;

    std::vector<engine::Ref<EnemyAI>> m_enemyList;
    std::vector<engine::Ref<engine::GameObject>> m_noneEnemyAnimlList;
};
