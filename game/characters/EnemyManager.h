#pragma once
// The enemy registry: the live enemies and the non-enemy animals (pet cats) that clearing removes too.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/base/ObjectBase.h"

class EnemyManager : public engine::Component {
public:
    void PauseAllEnemy();
    void ResumeAllEnemy();
    // Destroys every enemy and every non-enemy animal and empties both lists.
    void ClearAllEnemy();
    // Removes every enemy whose island is not one of _keepIDs.
    void DeleteAnotherIslandEnemy(const std::vector<int>& _keepIDs);

    std::vector<engine::Ref<ObjectBase>> m_enemyList;
    std::vector<engine::Ref<engine::GameObject>> m_noneEnemyAnimlList;
};
