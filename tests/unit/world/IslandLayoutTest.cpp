// The day's layout: records drawn per slot, the routine that creates the copies, the pedestals of
// item islands, the home island kept across layouts, clearing, and the readiness flag the run start
// waits on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/core/save/SaveLoad.h"
#include "game/items/SwordStone.h"
#include "game/world/HomeManager.h"
#include "game/world/WarpSystem.h"
#include "unit/core/SwordTestUtil.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using Type = IslandInfo::IslandType;

// Seeding before every draw makes each record set repeatable, so a failure can be rerun from the
// seed and index in its trace. The per-record checks hold for every seed; the shares of the kinds
// are judged only on the totals after the loop.
TEST(IslandRecords, KindsAndMaximaOverManySeeds) {
    IslandManager manager;
    std::map<Type, int> kinds;
    for (uint32_t seed = 0; seed < 400; ++seed) {
        engine::Random::Seed(seed);
        // Seeds walk through the layouts in turn, so each slot list is tried with many different
        // draws.
        const auto& layout = IslandManager::ISLAND_LAYOUTS[seed % IslandManager::LAYOUT_NUM];
        const auto infos = manager.CreateIslandInfo(std::vector<int>(layout.begin(), layout.end()), 0, false);
        ASSERT_EQ(infos.size(), 6u);
        for (size_t i = 0; i < infos.size(); ++i) {
            const IslandInfo& info = *infos[i];
            SCOPED_TRACE("seed " + std::to_string(seed) + " index " + std::to_string(i));
            EXPECT_EQ(info.m_isLandID, layout[i]);
            EXPECT_EQ(info.m_level, 1);
            EXPECT_GE(info.m_maxEnemyNum, 3);
            EXPECT_LE(info.m_maxEnemyNum, 6);
            EXPECT_GE(info.m_itemMaxNum, 8);
            EXPECT_LE(info.m_itemMaxNum, 12);
            EXPECT_EQ(info.m_islandMasterName, "テストマスター名");
            // No saved swords: an empty holy-sword record with design 0 and score 0.
            ASSERT_TRUE(info.m_holySword);
            EXPECT_EQ(info.m_holySword->m_weaponType, Item::TYPE_WEAPON::SWORD_HOLY_001);
            EXPECT_EQ(info.m_holySword->m_holyResID, 0);
            EXPECT_TRUE(info.m_holySword->m_name.empty());
            EXPECT_EQ(info.m_holySword->GetTotalScore(), 0);
            // Index 0 is home in every layout and has no model type, hence -1. The continue keeps
            // home out of the range check below and out of the tally.
            if (i == 0) {
                EXPECT_EQ(info.m_islandType, Type::HOME);
                EXPECT_EQ(info.m_modelType, -1);
                continue;
            }
            EXPECT_GE(info.m_modelType, 0);
            EXPECT_LT(info.m_modelType, 4);
            if (i == 1) {
                EXPECT_EQ(info.m_islandType, Type::ANIMAL_ISLAND) << "index 1 is always a beast island";
            }
            EXPECT_NE(info.m_islandType, Type::HOME);
            EXPECT_NE(info.m_islandType, Type::NONE);
            // Five records per seed are counted, index 1 included, which makes 2000 over the whole
            // loop.
            ++kinds[info.m_islandType];
        }
    }
    // 4 slots x 400 draws: about half item islands, about 4 % each of dens and apple islands.
    const int drawn = 4 * 400;
    // The bounds are loose on purpose of chance: 4 % of 1600 is 64, and the test accepts 25 to
    // 111. Item islands need more than 560 where about 800 are expected.
    EXPECT_GT(kinds[Type::MONSTER_HOUSE], drawn * 0.015);
    EXPECT_LT(kinds[Type::MONSTER_HOUSE], drawn * 0.07);
    EXPECT_GT(kinds[Type::APPLE_LAND], drawn * 0.015);
    EXPECT_LT(kinds[Type::APPLE_LAND], drawn * 0.07);
    EXPECT_GT(kinds[Type::ITEM_IDLAND], drawn * 0.35);
    // Strictly more than 400, so at least one beast island must also come from the indices after
    // 1.
    EXPECT_GT(kinds[Type::ANIMAL_ISLAND], 400) << "index 1 alone gives 400";
}

// The third argument marks the last day. With false, index 1 would be a beast island, as the test
// above checks for every seed.
TEST(IslandRecords, LastDayMakesIndexOneAnItemIsland) {
    IslandManager manager;
    const auto infos = manager.CreateIslandInfo({12, 6, 7}, 0, true);
    EXPECT_EQ(infos[1]->m_islandType, Type::ITEM_IDLAND);
}

// Designs 11 and 22 are saved with list flag 1 and design 33 with 0, so only the first two may be
// handed out to islands.
TEST(IslandRecords, SavedSwordsShownInTheListGoOutOnceEach) {
    TempSaveStore save;
    ASSERT_GT(SaveLoad::SaveWeaponInfo(MakeHolySword(11, "one", {5, 5, 5, 5, 5}, 101), 1, ""), 0);
    ASSERT_GT(SaveLoad::SaveWeaponInfo(MakeHolySword(22, "two", {6, 6, 6, 6, 6}, 102), 1, ""), 0);
    ASSERT_GT(SaveLoad::SaveWeaponInfo(MakeHolySword(33, "hidden", {7, 7, 7, 7, 7}, 103), 0, ""), 0);
    SaveLoad::LoadDictionaryData();
    IslandManager manager;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(seed);
        // Loading again for each seed gives every draw the same starting list, whatever the draw
        // before did to the loaded data.
        SaveLoad::LoadDictionaryData();
        const auto infos = manager.CreateIslandInfo({12, 6, 7, 8, 11, 16}, 0, false);
        // A multiset keeps duplicates. With a plain set, a sword given to two islands would still
        // count as one and the checks below could not see it.
        std::multiset<int> designs;
        for (const auto& info : infos) designs.insert(info->m_holySword->m_holyResID);
        EXPECT_LE(designs.count(11), 1u) << "seed " << seed;
        EXPECT_LE(designs.count(22), 1u) << "seed " << seed;
        EXPECT_EQ(designs.count(33), 0u) << "a sword hidden from the list stays home";
        EXPECT_GE(designs.count(11) + designs.count(22), 1u) << "the first record always finds one";
        // The three counts must fill all six records, so no other design can appear. For example,
        // one 11, one 22 and four empty records with design 0 add up to 6.
        EXPECT_EQ(designs.count(0) + designs.count(11) + designs.count(22), 6u);
    }
}

// Each test gets its own world standing at the title, where no day layout exists until the test
// asks for one.
class IslandLayout : public ::testing::Test {
protected:
    MainSceneWorld w{MainSceneWorld::Start::Title};
};

// All twelve layouts are made in the same world, so from the second one on this also covers
// replacing an earlier layout.
TEST_F(IslandLayout, OneOfTheFiveLayoutsAtTheRulePositions) {
    std::set<int> seen;
    for (uint32_t seed = 0; seed < 12; ++seed) {
        engine::Random::Seed(seed);
        ASSERT_TRUE(w.LayOut()) << "seed " << seed;
        const std::vector<int> ids = w.CreatedIDs();
        // Stays -1 when nothing matches. Comparing whole vectors also checks the order, so the
        // right slots created in the wrong order fail too.
        int layout = -1;
        for (int l = 0; l < IslandManager::LAYOUT_NUM; ++l) {
            const auto& slots = IslandManager::ISLAND_LAYOUTS[static_cast<size_t>(l)];
            if (ids == std::vector<int>(slots.begin(), slots.end())) layout = l;
        }
        ASSERT_GE(layout, 0) << "created in layout order, home first";
        seen.insert(layout);
        ASSERT_EQ(w.islands->m_createIslandInfoList.size(), 6u);
        for (size_t i = 0; i < w.islands->m_createIslandList.size(); ++i) {
            Island* island = w.islands->m_createIslandList[i].Get();
            const IslandInfo& info = *island->m_islandInfo;
            // Home at index 0 is left out because its island is carried over from the layout
            // before, so it need not hold the new list's record.
            if (i > 0) {
                EXPECT_EQ(&info, w.islands->m_createIslandInfoList[i].get()) << "the copy keeps its record";
            }
            const int col = info.m_isLandID % 5, row = info.m_isLandID / 5;
            // The grid pitch and origin of the scene, moved by the template's own offsets.
            const float pitch = static_cast<float>(w.islands->ISLAND_SIZE);
            const glm::vec2 origin = w.islands->OFFSET_ISLANDPOS, off = island->m_posOffset,
                            size = island->m_sizeOffset;
            // Rows count against the axis, hence -row. Slot 13 is column 3, row 2: with a pitch of
            // -70, origin (140, -140) and no offsets, x is -70 * 3 + 140 = -70 and z is -70 * -2 -
            // 140 = 0.
            const glm::vec3 expected((pitch + size.x) * static_cast<float>(col) + origin.x + off.x,
                                     static_cast<float>(w.islands->ISLAND_POS_Y),
                                     (pitch + size.y) * static_cast<float>(-row) + origin.y + off.y);
            // This compare is exact, with no tolerance, so a change in the order of the float
            // arithmetic on either side can make it fail.
            EXPECT_EQ(island->GetPosition(), expected) << "slot " << info.m_isLandID;
            EXPECT_TRUE(island->gameObject()->activeSelf());
            for (WarpSystem* gate : island->gameObject()->GetComponentsInChildren<WarpSystem>(true))
                EXPECT_EQ(gate->m_islandID, info.m_isLandID);
            // Comparing the two conditions checks both directions: an item island without a
            // pedestal fails just like a pedestal on another kind.
            EXPECT_EQ(island->m_swordStone.Get() != nullptr, info.m_islandType == Type::ITEM_IDLAND)
                << "only item islands get a pedestal; slot " << info.m_isLandID;
            if (SwordStone* stone = island->m_swordStone.Get()) {
                EXPECT_EQ(stone->m_island.Get(), island);
                EXPECT_EQ(stone->transform()->parent(), island->transform());
                EXPECT_NEAR(stone->transform()->position().y, 1.0f, 1e-3f) << "ground under the centre + 1";
            }
        }
    }
    EXPECT_GE(seen.size(), 3u) << "the layout is drawn";
}

// DestroyAllIsland leaves home standing and active, together with its record. Hiding home is what
// DestroyAllIslandWithout does, covered in the next test.
TEST_F(IslandLayout, HomeIsKeptAndHiddenAcrossDays) {
    ASSERT_TRUE(w.LayOut());
    Island* home = w.islands->GetIsland(12);
    ASSERT_TRUE(home);
    EXPECT_EQ(w.islands->m_createIslandList.front().Get(), home);
    HomeManager* house = home->gameObject()->Find("House_01")->GetComponent<HomeManager>();
    EXPECT_EQ(w.hub->m_homeManager.Get(), house) << "the house is handed to the hub";
    // Refs turn false once their object is destroyed, which raw pointers could not show. Starting
    // at begin() + 1 leaves out home, which must survive.
    std::vector<engine::Ref<Island>> others(w.islands->m_createIslandList.begin() + 1, w.islands->m_createIslandList.end());

    w.islands->DestroyAllIsland();
    EXPECT_EQ(w.CreatedIDs(), std::vector<int>{12});
    ASSERT_EQ(w.islands->m_createIslandInfoList.size(), 1u);
    EXPECT_EQ(w.islands->m_createIslandInfoList[0]->m_isLandID, 12);
    EXPECT_TRUE(home->gameObject()->activeSelf()) << "the kept island is left as it is";
    // The lists are already trimmed before this frame; the objects themselves are only expected to
    // be gone after it.
    w.host.Step();
    for (const auto& ref : others)
        EXPECT_FALSE(ref) << "the other islands are gone";

    // The next layout takes home as it is, without making it again and without a wait for it.
    const float start = engine::Time::time;
    w.islands->StartCoroutine(w.islands->CreateIslandByRand());
    EXPECT_EQ(w.islands->m_createIslandList.front().Get(), home);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.islands->IsLoadedAllIsland(); }, 200));
    EXPECT_EQ(w.islands->m_createIslandList.size(), 6u);
    EXPECT_EQ(w.islands->GetIsland(12), home);
    // Five creations of 0.3 s each, and two frames of 0.1 s for each item island's pedestal.
    int itemIslands = 0;
    for (const auto& info : w.islands->m_createIslandInfoList)
        if (info->m_islandType == Type::ITEM_IDLAND) ++itemIslands;
    // With two item islands this is 1.5 + 0.4 = 1.9 s. Home adds nothing, so making it again would
    // show up as an extra 0.3 s, twice the tolerance.
    const float expected = 5 * 0.3f + 0.2f * static_cast<float>(itemIslands);
    EXPECT_NEAR(engine::Time::time - start, expected, 0.15f);
}

TEST_F(IslandLayout, ClearingKeepsThePlayersIsland) {
    ASSERT_TRUE(w.LayOut());
    // Index 3 is never home, which always comes first, so two different islands are left after
    // clearing.
    const int kept = w.CreatedIDs()[3];
    Island* keptIsland = w.islands->GetIsland(kept);
    // Kept only to compare identity: the surviving list entry must be the same record, not an
    // equal copy.
    const IslandInfo* keptInfo = keptIsland->m_islandInfo.get();
    w.islands->DestroyAllIslandWithout(kept);
    EXPECT_EQ(w.CreatedIDs(), (std::vector<int>{12, kept}));
    ASSERT_EQ(w.islands->m_createIslandInfoList.size(), 2u);
    EXPECT_EQ(w.islands->m_createIslandInfoList[1].get(), keptInfo);
    Island* home = w.islands->GetIsland(12);
    EXPECT_FALSE(home->gameObject()->activeSelf()) << "home is hidden, not destroyed";
    EXPECT_TRUE(keptIsland->gameObject()->activeSelf());

    // A later layout shows home again at once.
    w.islands->StartCoroutine(w.islands->CreateIslandByRand());
    // No frame has run since StartCoroutine, so home must be shown in the part of the routine that
    // runs before its first wait.
    EXPECT_TRUE(home->gameObject()->activeSelf());
}

// Readiness needs loaded templates and no layout routine running or waiting. The run start relies
// on it, so a flag that turns true between two queued layouts would let a run begin while islands
// are still being replaced.
TEST_F(IslandLayout, ReadyOnlyWhenTheLayoutRoutineHasEnded) {
    EXPECT_FALSE(w.islands->IsLoadedAllIsland()) << "no templates yet";
    w.islands->LoadIslandTemplate();
    w.islands->ReCreateIslands();
    EXPECT_FALSE(w.islands->IsLoadedAllIsland()) << "the routine is running";
    // A second layout asked for while the first runs waits for it; readiness waits for both, so
    // once ready nothing is created any more.
    w.islands->StartCoroutine(w.islands->CreateIslandByRand());
    ASSERT_TRUE(w.host.RunUntil([&] { return w.islands->IsLoadedAllIsland(); }, 400));
    EXPECT_FALSE(w.islands->creating);
    const std::vector<int> atReady = w.CreatedIDs();
    // Records are listed apart from the islands, so each record is checked to have its island.
    for (const auto& info : w.islands->m_createIslandInfoList)
        EXPECT_TRUE(w.islands->GetIsland(info->m_isLandID)) << "slot " << info->m_isLandID;
    // Thirty frames are 3 s, ten times the 0.3 s of one creation, so a routine still at work would
    // change the list.
    w.host.Step(30);
    EXPECT_EQ(w.CreatedIDs(), atReady);

    // A layout stopped on the way does not leave the flag stuck.
    w.islands->DestroyAllIsland();
    w.islands->StartCoroutine(w.islands->CreateIslandByRand());
    EXPECT_FALSE(w.islands->IsLoadedAllIsland());
    // The flag must be cleared by the stop itself, since no frame runs before the checks. Ready
    // therefore means that no routine is at work, not that all six islands exist.
    w.islands->StopAllCoroutines();
    EXPECT_TRUE(w.islands->IsLoadedAllIsland());
    EXPECT_FALSE(w.islands->creating);
}

// Unlike a second CreateIslandByRand, which waits for the first, ReCreateIslands gives up the
// running layout and starts over.
TEST_F(IslandLayout, ANewRunStartDropsTheLayoutOfAnAbandonedOne) {
    w.islands->LoadIslandTemplate();
    w.islands->ReCreateIslands();
    w.host.Step(4); // home and one more island of the first layout
    // Makes sure the first layout has really left an island behind besides home; otherwise there
    // would be nothing to drop and the test would prove nothing.
    ASSERT_GE(w.islands->m_createIslandList.size(), 2u);
    w.islands->ReCreateIslands();
    ASSERT_TRUE(w.host.RunUntil([&] { return w.islands->IsLoadedAllIsland(); }, 400));
    w.host.Step(30);
    std::vector<int> expected;
    for (const auto& info : w.islands->m_createIslandInfoList) expected.push_back(info->m_isLandID);
    EXPECT_EQ(w.CreatedIDs(), expected) << "only the new layout's islands";
    // Searches the scene instead of the manager's list, so an island that was dropped from the
    // list but never destroyed is still found. The title's demo island is an Island too and has to
    // be taken out of the count.
    std::vector<Island*> inWorld = w.host.scene().FindObjectsOfType<Island>(true);
    std::erase(inWorld, w.islands->GetDemoIsland());
    EXPECT_EQ(inWorld.size(), 6u) << "no island of the first layout is left in the world (the title's aside)";
}

// A new record for a slot that already has an island must not add a second one, since lookups go
// by slot id.
TEST_F(IslandLayout, SecondCreationOfASlotIsRefused) {
    ASSERT_TRUE(w.LayOut());
    const size_t before = w.islands->m_createIslandList.size();
    auto again = std::make_shared<IslandInfo>();
    again->m_isLandID = w.CreatedIDs()[2];
    w.islands->StartCoroutine(w.islands->CreateIsland(again));
    w.host.Step(3);
    EXPECT_EQ(w.islands->m_createIslandList.size(), before);
}

} // namespace
