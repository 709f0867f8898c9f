/*
 * Creates animals from templates, assigns them to an island and registers them with the enemy
 * manager. There are two ways in: random spawns draw a kind from the weight table and pick a spot
 * on a given island, while spawns at a point take a fixed kind and look the island up from the
 * position. PopAllEnemyCol and PopEnemy build on the random way and raise the island's count
 * before each spawn. The kind depends on the field level and on whether the true ending flag is
 * set.
 */
#include "game/characters/EnemyPopManager.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyManager.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/world/EndingFlgManager.h"
#include "game/world/IslandManager.h"

// The column index drawn from a row is cast straight to TYPE_ENEMY, so the column order must match
// that enum. Each row adds up to 100, so the weights read as percentages: at level 0 a cow has 20
// and a wolf 80. The last column is 0 in every row, so that kind is not drawn from this table.
const std::array<EnemyPopManager::WeightRow, EnemyPopManager::LEVEL_ROW_NUM> EnemyPopManager::SPAWN_WEIGHTS = {{
    // RABBIT COW WOLF BOAR BEAR BEAR2 ELEPHANT CROCDILE
    {0, 20, 80, 0, 0, 0, 0, 0},
    {30, 20, 50, 0, 0, 0, 0, 0},
    {30, 10, 40, 20, 0, 0, 0, 0},
    {30, 10, 30, 20, 10, 0, 0, 0},
    {25, 10, 25, 20, 10, 10, 0, 0},
    {20, 10, 25, 15, 10, 10, 10, 0},
}};

namespace {
constexpr float GROW_TIME = 0.4f;
constexpr float DROP_HEIGHT = 100.0f;

GameCommonManager& Hub() {
    return *GameCommonManager::GetInstance();
}

// An object without a CharaBase or a status is left as it is.
void SetIsland(engine::GameObject* _obj, int _islandID) {
    if (CharaBase* body = _obj->GetComponent<CharaBase>(); body && body->GetCharaStatus())
        body->GetCharaStatus()->IslandID = _islandID;
}
} // namespace

const EnemyPopManager::WeightRow& EnemyPopManager::SpawnWeights(int _level) {
    if (_level < 0 || _level >= LEVEL_ROW_NUM) return SPAWN_WEIGHTS[LEVEL_ROW_NUM - 1];
    return SPAWN_WEIGHTS[static_cast<size_t>(_level)];
}

EnemyAI::TYPE_ENEMY EnemyPopManager::DrawEnemyType() const {
    const WeightRow& row = SpawnWeights(m_monster_field_level);
    auto type = static_cast<EnemyAI::TYPE_ENEMY>(GameUtility::GetProbIdx(std::vector<int>(row.begin(), row.end())));
    // The second draw replaces the kind already drawn. Only values from 96 up count, which is
    // roughly 4 draws in 100.
    if (EndingFlgManager::m_endTrueEnding && engine::Random::Range(0, 100) >= TREX_FROM)
        type = EnemyAI::TYPE_ENEMY::TREX;
    return type;
}

engine::GameObject* EnemyPopManager::CreateEnemyObject(EnemyAI::TYPE_ENEMY _type, const glm::vec3& _pos) {
    const std::string& path = EnemyAI::GetEnemyResPath(_type);
    auto tmpl = Hub().m_resManager->GetResource<engine::Template>(path);
    if (!tmpl) return nullptr;
    return engine::Instantiate(*tmpl, _pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

EnemyAI* EnemyPopManager::PopEnemyByRand(Island* _island, bool _isPause, std::optional<glm::vec3> _pos) {
    if (!_island) return nullptr;
    const EnemyAI::TYPE_ENEMY type = DrawEnemyType();
    glm::vec3 pos;
    if (_pos) {
        pos = *_pos;
    } else {
        // The hub's field offset was never given a value: the islands sit where the grid puts them.
        const float h = _island->m_itemFallSize * 0.5f;
        const glm::vec3 centre = _island->GetPosition();
        // The spot lies in a square centred on the island: with m_itemFallSize 40, x and z each
        // vary by up to 20 either way, and the height is POP_HEIGHT.
        const float x = centre.x + engine::Random::Range(-h, h);
        const float z = centre.z + engine::Random::Range(-h, h);
        pos = glm::vec3(x, POP_HEIGHT, z);
    }
    engine::GameObject* obj = CreateEnemyObject(type, pos);
    if (!obj) return nullptr;
    // An island without info gives the ID -1.
    SetIsland(obj, _island->m_islandInfo ? _island->m_islandInfo->m_isLandID : -1);
    EnemyAI* enemy = obj->GetComponent<EnemyAI>();
    if (!enemy) return nullptr;
    // PauseAllEnemy reaches only the enemies registered when it is called, so an animal created
    // during a pause has to be paused by itself.
    if (_isPause) enemy->Pause();
    Hub().m_enemyManager->AddEnemy(enemy);
    return enemy;
}

// The object is created 100 units above the point, shrunk to nothing and only then moved down, so
// it never stands at the point in full size before it grows.
engine::GameObject* EnemyPopManager::PopEnemyByPos(EnemyAI::TYPE_ENEMY _type, const glm::vec3& _pos) {
    engine::GameObject* obj = CreateEnemyObject(_type, _pos + glm::vec3(0.0f, DROP_HEIGHT, 0.0f));
    if (!obj) return nullptr;
    engine::Transform* t = obj->transform();
    // Read before the scale is zeroed, because it is the size the growth tween has to end at.
    const glm::vec3 scale = t->localScale();
    t->SetLocalScale(glm::vec3(0.0f));
    t->SetPosition(_pos);
    engine::DOScale(t, scale, GROW_TIME);
    SetIsland(obj, Hub().m_islandManager->SearchInIslandID(_pos));
    // An object without an EnemyAI is still returned, but the enemy manager does not learn of it.
    if (EnemyAI* enemy = obj->GetComponent<EnemyAI>()) Hub().m_enemyManager->AddEnemy(enemy);
    return obj;
}

// Runs across frames and adds m_maxEnemyNum animals per qualifying island without looking at how
// many are there already. An island with a maximum of 3 takes three frames. The home island and
// islands of other types are passed over.
engine::Routine EnemyPopManager::PopAllEnemyCol(bool _isPause) {
    // A copy of weak handles: a day change or a run end may clear the islands between two frames.
    const std::vector<engine::Ref<Island>> islands = Hub().m_islandManager->m_createIslandList;
    for (const engine::Ref<Island>& ref : islands) {
        if (!ref || !ref->m_islandInfo) continue;
        if (ref->m_islandInfo->m_islandType != IslandInfo::IslandType::ANIMAL_ISLAND ||
            ref->m_islandInfo->m_isLandID == HOME_ISLAND_ID)
            continue;
        const int maxNum = ref->m_islandInfo->m_maxEnemyNum;
        for (int i = 0; i < maxNum; ++i) {
            // The island can be destroyed while the routine waits for the next frame, so the
            // reference is tested again before each use.
            if (!ref) break;
            ref->m_islandInfo->m_nowEnemyNum += 1;
            PopEnemyByRand(ref.Get(), _isPause);
            co_await engine::NextFrame();
        }
    }
}

void EnemyPopManager::PopEnemy() {
    if (!Hub().m_resManager->IsResLoaded()) return;
    const auto& list = Hub().m_islandManager->m_createIslandList;
    if (list.empty()) return;
    // The modulo keeps the index valid when the list changes length: popIdx 7 with 3 islands picks
    // index 1.
    Island* island = list[static_cast<size_t>(popIdx) % list.size()].Get();
    // Advances before the checks, so a full or vanished island costs one turn and does not block
    // the others.
    popIdx += 1;
    if (!island || !island->m_islandInfo) return;
    // The limit here comes from GetMaxEnemyNumWithPaddDay, not from the plain m_maxEnemyNum used
    // for the initial filling.
    if (island->m_islandInfo->m_nowEnemyNum < island->m_islandInfo->GetMaxEnemyNumWithPaddDay()) {
        island->m_islandInfo->m_nowEnemyNum += 1;
        PopEnemyByRand(island, false);
    }
}
