// Crafting through the manager: the slot rules, a merge that replaces both inputs with the result
// under the first input's id, holy swords saved at once, re-equipping, and merge-all.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/save/SaveLoad.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;

class CraftFlow : public ::testing::Test {
protected:
    int HeldModels() const { return static_cast<int>(w.body->m_weaponPos->ChildObjects().size()); }
    MainSceneWorld w;
};

TEST_F(CraftFlow, StoneAndBranchBecomeASpearUnderTheStonesId) {
    const uint32_t stone = w.Carry(T::STONE, 1, {2, 0, 0, 6, 0});
    const uint32_t branch = w.Carry(T::BLANCH, 1, {0, 0, 3, 0, 4});
    EXPECT_EQ(stone, 100u);
    EXPECT_EQ(branch, 101u);
    EXPECT_EQ(w.craft->PutItem(w.Have(stone)), 1);
    EXPECT_EQ(w.craft->PutItem(w.Have(branch)), 2);
    ASSERT_TRUE(w.craft->GetPreMargeItemInfo());
    EXPECT_EQ(w.craft->GetPreMargeItemInfo()->m_weaponType, W::SPEAR_001);

    w.craft->MeargeItem(false);
    ASSERT_TRUE(w.CloseCraftCard());
    ASSERT_EQ(w.items->GetHaveItemList().size(), 1u);
    const Item& spear = w.items->GetHaveItemList().front();
    EXPECT_EQ(spear.m_itemUniqID, stone);
    EXPECT_EQ(spear.m_weaponType, W::SPEAR_001);
    EXPECT_EQ(spear.m_level, 2);
    // The stone's own potentials plus what the two hits took from the branch's rows (3 and 4).
    EXPECT_EQ(spear.GetPotential("power"), 2);
    EXPECT_EQ(spear.GetPotential("strong"), 6);
    EXPECT_GE(spear.GetPotential("attackRange") + spear.GetPotential("nockBack"), 3);
    EXPECT_EQ(w.craft->putNum, 0);
    // The result is in the hand.
    ASSERT_TRUE(w.items->GetPlayerEquipItem());
    EXPECT_EQ(w.items->GetPlayerEquipItem()->m_itemUniqID, stone);
    EXPECT_EQ(HeldModels(), 1);
}

TEST_F(CraftFlow, AMaterialWithoutPotentialsLeavesTheMainItemsPotentials) {
    const uint32_t spear = w.Carry(T::WEAPON, 1, {4, 1, 2, 7, 3}, W::SPEAR_001);
    const uint32_t straw = w.Carry(T::WARA, 1);
    w.craft->PutItem(w.Have(spear));
    w.craft->PutItem(w.Have(straw));
    w.craft->MeargeItem(true);
    ASSERT_TRUE(w.CloseCraftCard());
    ASSERT_EQ(w.items->GetHaveItemList().size(), 1u);
    const Item& result = w.items->GetHaveItemList().front();
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, int>>{
             {"power", 4}, {"attackSpeed", 1}, {"attackRange", 2}, {"strong", 7}, {"nockBack", 3}})
        EXPECT_EQ(result.GetPotential(key), value) << key;
}

TEST_F(CraftFlow, SlotRules) {
    const uint32_t holy = w.items->AddItemToHaveList(
        [] {
            Item h;
            h.Setup(T::WEAPON, W::SWORD_HOLY_001);
            h.m_holyResID = 16;
            h.m_level = 3;
            return h;
        }(),
        false)->m_itemUniqID;
    Item ancientRecord;
    ancientRecord.Setup(T::WEAPON, W::SWORD_001);
    ancientRecord.SetPotential("strong", -99);
    const uint32_t ancient = w.items->AddItemToHaveList(ancientRecord, false)->m_itemUniqID;
    const uint32_t stone = w.Carry(T::STONE, 1);

    // A holy sword only at a pedestal.
    EXPECT_EQ(w.craft->PutItem(w.Have(holy)), 0);
    w.islands->m_isHolyCraftMode = true;
    EXPECT_EQ(w.craft->PutItem(w.Have(holy)), 1);
    w.craft->ResetMargeItem();
    w.islands->m_isHolyCraftMode = false;

    // An ancient sword never as the main item, also when slot 0 was emptied and slot 1 holds one.
    EXPECT_EQ(w.craft->PutItem(w.Have(ancient)), 0);
    EXPECT_EQ(w.craft->PutItem(w.Have(stone)), 1);
    EXPECT_EQ(w.craft->PutItem(w.Have(ancient)), 2);
    w.craft->RemoveItem(0);
    w.craft->RemoveItem(1);
    EXPECT_EQ(w.craft->PutItem(w.Have(stone)), 1);
    w.craft->RemoveItem(0);
    w.craft->m_margeItems[1] = stone;
    w.craft->putNum = 1;
    EXPECT_EQ(w.craft->PutItem(w.Have(ancient)), 1) << "slot 0 is the only free slot";
    EXPECT_FALSE(w.craft->m_margeItems[0]);

    // The same item twice changes nothing; a third item is refused.
    w.craft->ResetMargeItem();
    EXPECT_EQ(w.craft->PutItem(w.Have(stone)), 1);
    EXPECT_EQ(w.craft->PutItem(w.Have(stone)), 1);
    const uint32_t other = w.Carry(T::STONE, 1);
    EXPECT_EQ(w.craft->PutItem(w.Have(other)), 2);
    const uint32_t third = w.Carry(T::STONE, 1);
    EXPECT_EQ(w.craft->PutItem(w.Have(third)), -1);
    EXPECT_EQ(w.craft->PutItem(nullptr), 2);
}

TEST_F(CraftFlow, AHolyResultIsSavedAtOnceAndBecomesTheBestSword) {
    engine::Random::Seed(3);
    const uint32_t spear = w.Carry(T::WEAPON, 2, {6, 2, 2, 8, 1}, W::SPEAR_001);
    w.items->SearchHaveItem(spear)->m_holyResID = -1;
    const uint32_t stone = w.Carry(T::STONE, 2, {5, 0, 0, 0, 0});
    const size_t before = SaveLoad::m_saveInfo_weaponList.Size();
    w.craft->MergeTwoItems(w.Have(spear), w.Have(stone));
    ASSERT_EQ(w.items->GetHaveItemList().size(), 1u);
    const Item& holy = w.items->GetHaveItemList().front();
    EXPECT_EQ(holy.m_weaponType, W::SWORD_HOLY_001);
    EXPECT_EQ(holy.m_itemUniqID, spear);
    EXPECT_GT(holy.m_holyResID, 0);
    EXPECT_EQ(holy.GetPotential("power"), 11) << "three hits on a row of 5 take 5";
    EXPECT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), before + 1);
    int id = 0;
    ASSERT_TRUE(SaveLoad::SearchWeaponID(id, holy, ""));
    EXPECT_EQ(w.hub->m_weaponScoreWeaponID, id);
    EXPECT_FALSE(w.craft->GetPreMargeItemInfo());
}

TEST_F(CraftFlow, ReEquippingAfterACraftNeverLeavesTwoModels) {
    const uint32_t sword = w.Carry(T::WEAPON, 1, {1, 0, 0, 5, 0}, W::SWORD_001);
    w.items->EquipWeapon(*w.Have(sword));
    w.host.Step();
    EXPECT_EQ(HeldModels(), 1);
    // A spear made from other items takes the hand; the sword's model goes.
    // Ids first: a record's address moves when the carried list grows.
    const uint32_t stone = w.Carry(T::STONE, 1);
    const uint32_t branch = w.Carry(T::BLANCH, 1);
    w.craft->MergeTwoItems(w.Have(stone), w.Have(branch));
    w.host.Step();
    EXPECT_EQ(HeldModels(), 1);
    ASSERT_TRUE(w.items->GetPlayerEquipItem());
    EXPECT_EQ(w.items->GetPlayerEquipItem()->m_weaponType, W::SPEAR_001);
}

TEST_F(CraftFlow, MergeAllTakesTheLowestPairUnderTheSlotRules) {
    w.Carry(T::STONE, 3);
    const uint32_t a = w.Carry(T::STONE, 1);
    const uint32_t b = w.Carry(T::STONE, 1);
    w.craft->MergAll();
    ASSERT_EQ(w.items->GetHaveItemList().size(), 2u);
    // The first of the lowest level is the material; the next of that level is the main item.
    EXPECT_FALSE(w.Have(a));
    ASSERT_TRUE(w.Have(b));
    EXPECT_EQ(w.Have(b)->m_level, 2);

    // All levels different: nothing.
    w.craft->MergAll();
    EXPECT_EQ(w.items->GetHaveItemList().size(), 2u);
}

TEST_F(CraftFlow, MergeAllNeverMakesAnAncientSwordTheMainItem) {
    Item ancient;
    ancient.Setup(T::WEAPON, W::SWORD_001);
    ancient.m_level = 1;
    ancient.SetPotential("strong", -99);
    const uint32_t old = w.items->AddItemToHaveList(ancient, false)->m_itemUniqID;
    const uint32_t stone = w.Carry(T::STONE, 1);
    w.craft->MergAll();
    ASSERT_EQ(w.items->GetHaveItemList().size(), 1u);
    EXPECT_EQ(w.items->GetHaveItemList().front().m_itemUniqID, stone);
    EXPECT_FALSE(w.Have(old));
}

} // namespace
