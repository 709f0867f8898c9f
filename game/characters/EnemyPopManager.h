#pragma once
// The spawner: the field level that grows with the days, the kind of each new animal drawn from a
// weight table per level, animals placed at random on an island or at a point, and the filling of
// every animal island at a run's start and at each new day.
#include <array>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/EnemyAI.h"

class Island;

class EnemyPopManager : public engine::Component {
public:
    // Kinds that carry a spawn weight, in TYPE_ENEMY order (the T-Rex has none).
    static constexpr int WEIGHTED_KIND_NUM = 8;
    static constexpr int LEVEL_ROW_NUM = 6;
    using WeightRow = std::array<int, WEIGHTED_KIND_NUM>;
    static const std::array<WeightRow, LEVEL_ROW_NUM> SPAWN_WEIGHTS;
    // The row of a field level; levels outside 0..5 use the last row.
    static const WeightRow& SpawnWeights(int _level);
    // Once the boss is beaten this many draws in 100 turn into a T-Rex.
    static constexpr int TREX_FROM = 96;
    static constexpr int HOME_ISLAND_ID = 12;
    static constexpr float POP_HEIGHT = 5.0f;

    // The kind of the next animal at the current field level.
    EnemyAI::TYPE_ENEMY DrawEnemyType() const;

    // Fills the animal islands, one animal per frame; created paused when _isPause.
    engine::Routine PopAllEnemyCol(bool _isPause);
    // One animal of a drawn kind on the island (at _pos when given); the caller counts it.
    EnemyAI* PopEnemyByRand(Island* _island, bool _isPause, std::optional<glm::vec3> _pos = std::nullopt);
    // One animal of the kind growing in at the point; its island is the one nearest the point.
    engine::GameObject* PopEnemyByPos(EnemyAI::TYPE_ENEMY _type, const glm::vec3& _pos);
    // One more animal on the next island in turn, while that island has room.
    void PopEnemy();
    void StartPop() {}

    int m_monster_field_level = 0;
    float TIME_ENEMY_POP = 1.0f;
    float m_timeCnt = 0.0f;
    int popIdx = 0;

private:
    // A copy of the kind's template at the point, or none when it is not loaded.
    static engine::GameObject* CreateEnemyObject(EnemyAI::TYPE_ENEMY _type, const glm::vec3& _pos);
};
