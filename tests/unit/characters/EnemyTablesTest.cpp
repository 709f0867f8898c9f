// The beasts' tables: spawn weights by field level, day scaling, facing, damage numbers, weapon
// damage, kill score and the kill list.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "game/characters/CharaBase.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyPopManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/world/EndingFlgManager.h"
#include "support/ScopedScene.h"
#include "unit/core/SwordTestUtil.h"
#include "unit/core/TempSaveStore.h"

namespace {
using T = EnemyAI::TYPE_ENEMY;

// Checks the numbers behind spawning, day scaling, facing, damage, weapon damage, score and kill
// records, mostly by walking literal cases. The two spawn tests draw many times from a seeded
// generator and compare the resulting shares, with a tolerance for sampling noise. Both depend on
// the static m_endTrueEnding, so each sets it before drawing. The kill list is static as well, so
// its test resets the save statics before and after use.
struct SpawnCase {
    int level;
    // Expected share in 100 per kind, RABBIT..TREX.
    std::array<int, EnemyAI::TYPE_ENEMY_NUM> weights;
};

class SpawnTable : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(SpawnTable, DrawsFollowTheLevelsWeights) {
    ScopedScene scene;
    auto* pop = scene->CreateGameObject("Pop")->AddComponent<EnemyPopManager>();
    pop->m_monster_field_level = GetParam().level;
    // The flag is static and outlives the scene. Left true by another test, it would let TREX
    // through here, although each row gives that kind no weight.
    EndingFlgManager::m_endTrueEnding = false;
    // A fixed seed repeats the same draws on each run, so the shares either pass or fail
    // consistently.
    engine::Random::Seed(7);
    constexpr int kDraws = 20000;
    std::array<int, EnemyAI::TYPE_ENEMY_NUM> counts{};
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(pop->DrawEnemyType())];
    for (size_t k = 0; k < counts.size(); ++k) {
        const int expected = GetParam().weights[k];
        // A kind with no weight must not appear even once, so it is compared exactly. The others
        // get 1.5 points of room: at a 50 percent share, 20000 draws have a standard deviation of
        // about 0.35 points, so the margin is over four deviations and still far below the 5 point
        // steps in the table.
        if (expected == 0)
            EXPECT_EQ(counts[k], 0) << "kind " << k << " has no weight at this level";
        else
            EXPECT_NEAR(100.0 * counts[k] / kDraws, expected, 1.5) << "kind " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SpawnTable,
    ::testing::Values(SpawnCase{0, {0, 20, 80, 0, 0, 0, 0, 0, 0}}, SpawnCase{1, {30, 20, 50, 0, 0, 0, 0, 0, 0}},
                      SpawnCase{2, {30, 10, 40, 20, 0, 0, 0, 0, 0}}, SpawnCase{3, {30, 10, 30, 20, 10, 0, 0, 0, 0}},
                      SpawnCase{4, {25, 10, 25, 20, 10, 10, 0, 0, 0}},
                      SpawnCase{5, {20, 10, 25, 15, 10, 10, 10, 0, 0}},
                      // Past the table and below it: the last row.
                      SpawnCase{9, {20, 10, 25, 15, 10, 10, 10, 0, 0}},
                      SpawnCase{-1, {20, 10, 25, 15, 10, 10, 10, 0, 0}}),
    [](const ::testing::TestParamInfo<SpawnCase>& _info) {
        // Test names may hold only letters, digits and underscores, so the minus sign of -1 has to
        // be spelled out.
        return _info.param.level < 0 ? std::string("negative") : "level" + std::to_string(_info.param.level);
    });

TEST(SpawnTableBoss, OnceTheBossIsBeatenAboutFourInAHundredAreTRex) {
    ScopedScene scene;
    auto* pop = scene->CreateGameObject("Pop")->AddComponent<EnemyPopManager>();
    // The row of level 0 gives TREX no weight, so each one counted here comes from the ending
    // flag.
    pop->m_monster_field_level = 0;
    EndingFlgManager::m_endTrueEnding = true;
    engine::Random::Seed(11);
    constexpr int kDraws = 20000;
    int trex = 0, crocodiles = 0;
    for (int i = 0; i < kDraws; ++i) {
        const T t = pop->DrawEnemyType();
        trex += t == T::TREX;
        crocodiles += t == T::CROCDILE;
    }
    // Put back before the checks, because the static would otherwise carry over into later tests.
    EndingFlgManager::m_endTrueEnding = false;
    // At a share of 4 percent the standard deviation over 20000 draws is about 0.14 points, so 0.6
    // leaves roughly four deviations.
    EXPECT_NEAR(100.0 * trex / kDraws, 4.0, 0.6);
    EXPECT_EQ(crocodiles, 0);
}

struct DayCase {
    int day;
    int hpBonus;
    float power;
    float maxHP;
    int total;
};

TEST(EnemyDayScaling, TemplateOfHp10Power4ByDay) {
    // The rows fit a bonus of (day - 1) times a rate that steps up after days 5, 10 and 20: 4 * 5
    // = 20 on day 5, 5 * 10 = 50 on day 6, 10 * 15 = 150 on day 11 and 20 * 20 = 400 on day 21.
    // Days on both sides of each step are listed, so a boundary moved by one day fails. Power fits
    // 4 + 0.3 * (day - 1), which gives 5.2 on day 5.
    const DayCase cases[] = {
        {1, 0, 4.0f, 10.0f, 4},       {5, 20, 5.2f, 30.0f, 10},     {6, 50, 5.5f, 60.0f, 19},
        {10, 90, 6.7f, 100.0f, 32},   {11, 150, 7.0f, 160.0f, 50},  {20, 285, 9.7f, 295.0f, 91},
        {21, 400, 10.0f, 410.0f, 126},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        EXPECT_EQ(EnemyAI::HpBonusByDay(c.day), c.hpBonus);
        const EnemyAI::DayScaled s = EnemyAI::ScaleByDay(4.0f, 10.0f, c.day);
        EXPECT_NEAR(s.power, c.power, 1e-4f);
        // The scaled maximum is the template's 10 plus the bonus of that day, such as 10 + 90 =
        // 100 on day 10.
        EXPECT_FLOAT_EQ(s.maxHP, c.maxHP);
        EXPECT_EQ(s.totalScore, c.total);
    }
}

TEST(EnemyFacing, YawOfADirectionIgnoresTheHeight) {
    struct Case {
        glm::vec3 v;
        float yaw;
    };
    // Yaw is counted in degrees from +z toward +x, so equal x and z give 45. The rows with a y of
    // 5 and -4 give the same yaw as their flat directions.
    const Case cases[] = {{{0, 0, 1}, 0.0f},   {{1, 0, 0}, 90.0f},  {{-1, 0, 0}, -90.0f},
                          {{1, 0, 1}, 45.0f},  {{0, 5, 1}, 0.0f},   {{3, -4, 3}, 45.0f}};
    for (const Case& c : cases) EXPECT_NEAR(EnemyAI::FacingYaw(c.v), c.yaw, 1e-3f);
    // Straight back can be read as 180 or -180, which are the same facing, so only the size is
    // compared.
    EXPECT_NEAR(std::fabs(EnemyAI::FacingYaw({0, 0, -1})), 180.0f, 1e-3f);
}

TEST(DamageNumbers, FontSizesForPlayerAndEnemy) {
    struct Case {
        bool player;
        float damage;
        int size;
    };
    // The enemy rows fit a line from size 60 at damage 7 to 100 at 20, with the fraction dropped:
    // 8 gives 60 + 40 / 13 = 63.08, so 63, and 7.2 gives 60.6, so 60. For the player, damage 0
    // stays at the smallest size, the same as damage 3.
    const Case cases[] = {{false, 7.0f, 60}, {false, 7.2f, 60}, {false, 8.0f, 63},  {false, 20.0f, 100},
                          {true, 3.0f, 60},  {true, 9.0f, 94},  {true, 0.0f, 60}};
    for (const Case& c : cases)
        EXPECT_EQ(CharaBase::DamageFontSize(c.player, c.damage), c.size) << c.player << " " << c.damage;
}

TEST(DamageRule, WeaponDamageHasAFloorOfFive) {
    // A plain sword counts its potentials as they are (no holy factor, durability above 0).
    auto sword = [](int _power, int _speed, int _range, int _nockBack) {
        Item item;
        item.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_001);
        // The values must stand in the order of POTENTIAL_KEYS, since the loop pairs them by
        // index. The fixed 30 is the durability.
        const int pote[] = {_power, _speed, _range, 30, _nockBack};
        for (int i = 0; i < Item::POTENTIAL_NUM; ++i) item.SetPotential(Item::POTENTIAL_KEYS[i], pote[i]);
        item.m_holySaveIdx = -1;
        return item;
    };
    // The potentials add up to only 2 here, so the floor lifts the result to 5.
    EXPECT_FLOAT_EQ(CharaBase::WeaponDamage(sword(1, 1, 0, 0)), 5.0f);
    // 10 + 5 + 5 = 20: the durability of 30 adds nothing to the damage.
    EXPECT_FLOAT_EQ(CharaBase::WeaponDamage(sword(10, 5, 5, 0)), 20.0f);
    // Knock back counts for half: 4 + 2 + 2 + 2 / 2 = 9, where a plain sum would give 10.
    EXPECT_FLOAT_EQ(CharaBase::WeaponDamage(sword(4, 2, 2, 2)), 9.0f);
}

TEST(KillScore, IslandLevelTimesBaseLevelTimesTen) {
    // An island level of 0 wipes out the score whatever the base level is.
    EXPECT_EQ(CharaBase::KillScore(0, 5), 0);
    EXPECT_EQ(CharaBase::KillScore(1, 2), 20);
    EXPECT_EQ(CharaBase::KillScore(3, 4), 120);
}

TEST(KillList, OnlyAHolySwordIsRecordedAndTheLastOneStays) {
    TempSaveStore save;
    // The list is static, so without this reset the check for an empty list below could see kills
    // from an earlier test.
    SaveLoad::ResetStatics();
    const Item first = MakeHolySword(3, "first", {5, 5, 5, 5, 5}, 101);
    const Item second = MakeHolySword(4, "second", {6, 6, 6, 6, 6}, 102);
    Item plain;
    plain.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_001);

    // A plain sword and no weapon at all both return -1 and must leave the list untouched.
    EXPECT_EQ(CharaBase::RecordKill(&plain, static_cast<int>(T::WOLF)), -1);
    EXPECT_EQ(CharaBase::RecordKill(nullptr, static_cast<int>(T::WOLF)), -1);
    EXPECT_TRUE(SaveLoad::m_saveInfo_killEnemyList.Empty());

    const int id1 = CharaBase::RecordKill(&first, static_cast<int>(T::WOLF));
    ASSERT_GE(id1, 1);
    // Stops the test on a missing entry, because the next line dereferences the result.
    ASSERT_NE(SaveLoad::m_saveInfo_killEnemyList.Find(static_cast<int>(T::WOLF)), nullptr);
    EXPECT_EQ(*SaveLoad::m_saveInfo_killEnemyList.Find(static_cast<int>(T::WOLF)), id1);
    // The list is keyed by the kind of enemy, so a second kill of a wolf replaces the id instead
    // of adding an entry. The size therefore stays at 1.
    const int id2 = CharaBase::RecordKill(&second, static_cast<int>(T::WOLF));
    EXPECT_NE(id2, id1);
    EXPECT_EQ(*SaveLoad::m_saveInfo_killEnemyList.Find(static_cast<int>(T::WOLF)), id2);
    EXPECT_EQ(SaveLoad::m_saveInfo_killEnemyList.Size(), 1u);
    EXPECT_EQ(CharaBase::RecordKill(&first, static_cast<int>(T::WOLF)), id1) << "the same sword keeps its id";
    SaveLoad::ResetStatics();
}

} // namespace
