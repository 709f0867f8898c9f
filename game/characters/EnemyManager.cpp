#include "game/characters/EnemyManager.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/hub/GameCommonManager.h"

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

EnemyAI* EnemyManager::GetMostNearEnemy(const glm::vec3& _pos, float& _sqrDistance) const {
    _sqrDistance = std::numeric_limits<float>::max();
    const GameCommonManager* hub = GameCommonManager::GetInstance();
    const CharaBase* player = hub ? hub->GetPlayer() : nullptr;
    const CharaStatus* playerStatus = player ? player->GetCharaStatus() : nullptr;
    if (!playerStatus) return nullptr;
    EnemyAI* best = nullptr;
    for (const auto& enemy : m_enemyList) {
        if (!enemy || enemy->IsDeath() || enemy->GetIslandID() != playerStatus->IslandID) continue;
        const glm::vec3 d = enemy->transform()->position() - _pos;
        const float sqr = glm::dot(d, d);
        if (sqr < _sqrDistance) {
            _sqrDistance = sqr;
            best = enemy.Get();
        }
    }
    return best;
}
