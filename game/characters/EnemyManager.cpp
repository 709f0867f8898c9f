#include "game/characters/EnemyManager.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

void EnemyManager::PauseAllEnemy() {
    for (auto& enemy : m_enemyList)
        if (enemy) enemy->Pause();
}

void EnemyManager::ResumeAllEnemy() {
    for (auto& enemy : m_enemyList)
        if (enemy) enemy->Resume();
}

void EnemyManager::ClearAllEnemy() {
    for (auto& enemy : m_enemyList)
        if (enemy) engine::Destroy(enemy->gameObject());
    for (auto& animal : m_noneEnemyAnimlList)
        if (animal) engine::Destroy(animal.Get());
    m_enemyList.clear();
    m_noneEnemyAnimlList.clear();
}

void EnemyManager::DeleteAnotherIslandEnemy(const std::vector<int>& /*_keepIDs*/) {
    engine::Log::Info("EnemyManager.DeleteAnotherIslandEnemy: not built yet");
}
