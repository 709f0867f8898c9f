/*
 * Keeps the list of enemies and carries out operations on all of them: pausing, removal, nearest
 * search and activation by island. The list holds references that can go empty when an object is
 * destroyed elsewhere, so the loops test each entry before use. Removing a single enemy also
 * lowers its island's count, which the spawner raises. The search and the activation both depend
 * on the island the player is currently on.
 */
#include "game/characters/EnemyManager.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/hub/GameCommonManager.h"
#include "game/world/IslandManager.h"

namespace {
IslandManager* Islands() {
    return GameCommonManager::GetInstance()->m_islandManager.Get();
}

// The hub must already have a player with a status when this is called.
int PlayerIslandID() {
    return GameCommonManager::GetInstance()->GetPlayer()->GetCharaStatus()->IslandID;
}
} // namespace

// Does not touch the island's enemy count; the spawning side raises it.
void EnemyManager::AddEnemy(EnemyAI* _enemy) {
    if (_enemy) m_enemyList.emplace_back(_enemy);
}

void EnemyManager::DelEnemy(EnemyAI* _enemy) {
    if (!_enemy) return;
    const auto it = std::find_if(m_enemyList.begin(), m_enemyList.end(),
                                 [_enemy](const engine::Ref<EnemyAI>& _e) { return _e.Get() == _enemy; });
    if (it == m_enemyList.end()) return;
    if (Island* island = Islands()->GetIsland(_enemy->GetIslandID()); island && island->m_islandInfo)
        island->m_islandInfo->m_nowEnemyNum = std::max(0, island->m_islandInfo->m_nowEnemyNum - 1);
    // The entry goes before the delayed destruction. During that delay the searches no longer find
    // the enemy, and a second call for it stops at the lookup instead of lowering the count twice.
    m_enemyList.erase(it);
    engine::Destroy(_enemy->gameObject(), DESTROY_DELAY);
}

// Bypasses DelEnemy: objects are destroyed without the delay, and the counts are reset together
// instead of one by one.
void EnemyManager::ClearAllEnemy() {
    for (auto& enemy : m_enemyList)
        if (enemy) engine::Destroy(enemy->gameObject());
    m_enemyList.clear();
    Islands()->ResetAllIslandEnemyNum();
    for (auto& animal : m_noneEnemyAnimlList)
        if (animal) engine::Destroy(animal.Get());
    m_noneEnemyAnimlList.clear();
}

void EnemyManager::PauseAllEnemy() {
    for (auto& enemy : m_enemyList)
        if (enemy) enemy->Pause();
}

void EnemyManager::ResumeAllEnemy() {
    for (auto& enemy : m_enemyList)
        if (enemy) enemy->Resume();
}

// The result distance is squared: an enemy 3 units away yields 9.
EnemyAI* EnemyManager::GetMostNearEnemy(const glm::vec3& _pos, float& _sqrDistance) const {
    _sqrDistance = std::numeric_limits<float>::max();
    const int playerIsland = PlayerIslandID();
    EnemyAI* best = nullptr;
    for (const auto& enemy : m_enemyList) {
        if (!enemy || enemy->IsDeath() || enemy->GetIslandID() != playerIsland) continue;
        const glm::vec3 d = enemy->transform()->position() - _pos;
        const float sqr = glm::dot(d, d);
        if (sqr < _sqrDistance) {
            _sqrDistance = sqr;
            best = enemy.Get();
        }
    }
    return best;
}

void EnemyManager::DeleteAnotherIslandEnemy(const std::vector<int>& _keepIDs) {
    // DelEnemy erases from m_enemyList, which would invalidate the iterators of a loop running
    // over it, so the enemies are collected first.
    std::vector<EnemyAI*> gone;
    for (const auto& enemy : m_enemyList)
        if (enemy && std::find(_keepIDs.begin(), _keepIDs.end(), enemy->GetIslandID()) == _keepIDs.end())
            gone.push_back(enemy.Get());
    for (EnemyAI* enemy : gone) DelEnemy(enemy);
}

// Deactivated enemies stay in the list and still count in GetEnemyNum.
void EnemyManager::CheckInIsland() {
    const int playerIsland = PlayerIslandID();
    for (const auto& enemy : m_enemyList)
        if (enemy) enemy->gameObject()->SetActive(enemy->GetIslandID() == playerIsland);
}
