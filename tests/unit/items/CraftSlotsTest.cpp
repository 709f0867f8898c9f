// The slots of the craft board without its screen: what putting an item answers, which pair merge-all
// takes, and that nothing of a pair (its preview, its new-design flag) outlives its craft.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/core/util/GameUtility.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;

constexpr int kNoticeSlot = 3;

class CraftSlots : public ::testing::Test {
protected:
    uint32_t Holy() {
        Item h;
        h.Setup(T::WEAPON, W::SWORD_HOLY_001);
        h.m_holyResID = 16;
        h.m_level = 3;
        return w.items->AddItemToHaveList(h, false)->m_itemUniqID;
    }
    uint32_t Ancient(int _level = 1) {
        Item a;
        a.Setup(T::WEAPON, W::SWORD_001);
        a.m_level = _level;
        a.SetPotential("strong", CraftManager::ANCIENT_STRONG);
        return w.items->AddItemToHaveList(a, false)->m_itemUniqID;
    }
    bool Notice() { return !w.slots->IsEmptyID(kNoticeSlot); }

    MainSceneWorld w;
};

TEST_F(CraftSlots, PutItemAnswersInThePartsOrder) {
    const uint32_t holy = Holy();
    const uint32_t ancient = Ancient();
    const uint32_t a = w.Carry(T::STONE, 1);
    const uint32_t b = w.Carry(T::STONE, 1);
    const uint32_t c = w.Carry(T::STONE, 1);
    struct Step {
        const char* name;
        const Item* item;
        int result;
        bool notice;
    };
    // Each step's item is looked up when the step runs: the list does not change in between.
    const Step steps[] = {
        {.name = "no item", .item = nullptr, .result = 0, .notice = false},
        {.name = "a holy sword away from a pedestal", .item = w.Have(holy), .result = 0, .notice = true},
        {.name = "an ancient sword as the main item", .item = w.Have(ancient), .result = 0, .notice = true},
        {.name = "the first stone", .item = w.Have(a), .result = 1, .notice = false},
        {.name = "the same stone again", .item = w.Have(a), .result = 1, .notice = false},
        {.name = "the second stone", .item = w.Have(b), .result = 2, .notice = false},
        {.name = "a third item with both slots full", .item = w.Have(c), .result = -1, .notice = false},
        // The full slots answer first: no slot is there to refuse an ancient sword.
        {.name = "an ancient sword with both slots full",
         .item = w.Have(ancient),
         .result = -1,
         .notice = false},
        {.name = "a holy sword with both slots full", .item = w.Have(holy), .result = 2, .notice = true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        GameUtility::DestroyAllPopup();
        EXPECT_EQ(w.craft->PutItem(s.item), s.result);
        EXPECT_EQ(Notice(), s.notice);
    }
    EXPECT_EQ(w.craft->m_margeItems[0], a);
    EXPECT_EQ(w.craft->m_margeItems[1], b);
}

// One world per case: a world is the whole scene, so one at a time.
TEST(CraftMergeAll, TakesOnlyTheFirstLowestPair) {
    enum Kind { STONE, ANCIENT, HOLY };
    struct Case {
        const char* name;
        std::vector<std::pair<Kind, int>> carried; // kind and level, in list order
        int material;                              // index of the merged material, -1 nothing merges
        int main;                                  // index of the main item whose id the result keeps
    };
    const Case cases[] = {
        {.name = "levels 3, 1, 1", .carried = {{STONE, 3}, {STONE, 1}, {STONE, 1}}, .material = 1, .main = 2},
        {.name = "levels all different",
         .carried = {{STONE, 1}, {STONE, 2}, {STONE, 3}},
         .material = -1,
         .main = -1},
        {.name = "levels 2, 1, 3, 1",
         .carried = {{STONE, 2}, {STONE, 1}, {STONE, 3}, {STONE, 1}},
         .material = 1,
         .main = 3},
        {.name = "three of one level",
         .carried = {{STONE, 1}, {STONE, 1}, {STONE, 1}},
         .material = 0,
         .main = 1},
        {.name = "an ancient sword as the material",
         .carried = {{ANCIENT, 1}, {STONE, 1}},
         .material = 0,
         .main = 1},
        // The pair is chosen first; its main item may not stand in slot 0, so nothing merges, not
        // another pair of a higher level.
        {.name = "an ancient sword as the main item",
         .carried = {{STONE, 1}, {ANCIENT, 1}, {STONE, 2}, {STONE, 2}},
         .material = -1,
         .main = -1},
        {.name = "a holy sword away from a pedestal",
         .carried = {{HOLY, 3}, {STONE, 3}, {STONE, 4}, {STONE, 4}},
         .material = -1,
         .main = -1},
        {.name = "a single item", .carried = {{STONE, 1}}, .material = -1, .main = -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainSceneWorld world;
        std::vector<uint32_t> ids;
        for (const auto& [kind, level] : c.carried) {
            if (kind == STONE) {
                ids.push_back(world.Carry(T::STONE, level));
                continue;
            }
            Item item;
            item.Setup(T::WEAPON, kind == HOLY ? W::SWORD_HOLY_001 : W::SWORD_001);
            item.m_level = level;
            if (kind == ANCIENT) item.SetPotential("strong", CraftManager::ANCIENT_STRONG);
            ids.push_back(world.items->AddItemToHaveList(item, false)->m_itemUniqID);
        }
        world.craft->MergAll();
        const auto& list = world.items->GetHaveItemList();
        if (c.material < 0) {
            EXPECT_EQ(list.size(), ids.size()) << "nothing merges";
            continue;
        }
        ASSERT_EQ(list.size(), ids.size() - 1);
        EXPECT_FALSE(world.Have(ids[static_cast<size_t>(c.material)])) << "the material is used up";
        const Item* result = world.Have(ids[static_cast<size_t>(c.main)]);
        ASSERT_TRUE(result) << "the result keeps the main item's id";
        EXPECT_EQ(result->m_level, c.carried[static_cast<size_t>(c.main)].second + 1);
        EXPECT_EQ(world.craft->putNum, 0);
    }
}

// Crafts end with the slots cleared through RemoveItem, so a later pair starts from nothing: no
// preview level, no question mark from an earlier new design.
TEST_F(CraftSlots, NothingOfAPairOutlivesItsCraft) {
    engine::Random::Seed(5);
    auto spearAndStone = [this] {
        Item spear;
        spear.Setup(T::WEAPON, W::SPEAR_001);
        spear.m_level = 2;
        spear.m_holyResID = -1;
        const uint32_t s = w.items->AddItemToHaveList(spear, false)->m_itemUniqID;
        return std::pair{s, w.Carry(T::STONE, 2, {3, 0, 0, 0, 0})};
    };
    // By hand: a merge from the slots.
    auto [spear, stone] = spearAndStone();
    w.craft->PutItem(w.Have(spear));
    w.craft->PutItem(w.Have(stone));
    ASSERT_TRUE(w.craft->m_isDiffHolySword) << "the pair drew a new design";
    w.craft->MeargeItem(false);
    ASSERT_TRUE(w.CloseCraftCard());
    ASSERT_EQ(w.Have(spear)->m_weaponType, W::SWORD_HOLY_001);
    EXPECT_FALSE(w.craft->GetPreMargeItemInfo());
    EXPECT_FALSE(w.craft->m_isDiffHolySword);
    EXPECT_EQ(w.craft->putNum, 0);

    // Merge-all the same way.
    w.items->DeleteHaveItem(spear);
    auto [spear2, stone2] = spearAndStone();
    w.craft->MergeTwoItems(w.Have(spear2), w.Have(stone2));
    ASSERT_EQ(w.Have(spear2)->m_weaponType, W::SWORD_HOLY_001);
    EXPECT_FALSE(w.craft->GetPreMargeItemInfo());
    EXPECT_FALSE(w.craft->m_isDiffHolySword);

    // A plain pair next shows no question mark, and its result takes its own level.
    w.items->DeleteHaveItem(spear2);
    const uint32_t a = w.Carry(T::STONE, 1);
    const uint32_t b = w.Carry(T::STONE, 1);
    w.craft->PutItem(w.Have(a));
    w.craft->PutItem(w.Have(b));
    EXPECT_FALSE(w.craft->m_isDiffHolySword);
    ASSERT_TRUE(w.craft->GetPreMargeItemInfo());
    EXPECT_EQ(w.craft->GetPreMargeItemInfo()->m_level, 2);
    w.craft->MeargeItem(true);
    ASSERT_TRUE(w.CloseCraftCard());
    ASSERT_TRUE(w.Have(a));
    EXPECT_EQ(w.Have(a)->m_level, 2);
}

} // namespace
