// The item service: the spawn table's boundaries, world items picked up within their reach,
// food eaten, carried ids, falls out of the world, and equip values from the weapon size table.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/records/GameCommonTables.h"
#include "game/core/records/Weapon.h"
#include "game/world/HomeManager.h"
#include "game/world/Island.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;

TEST(ItemSpawnTable, DrawsFallIntoTheCumulativeWeights) {
    ItemPopManager pop;
    pop.StartPop();
    struct Case {
        int r;
        T kind;
    };
    // Mostly the first and last draw of each kind, so a weight that is off by one shows at an
    // edge. Draws 0 to 18 make a weight of 19, 19 to 38 a weight of 20. Four of the ores are tried
    // at their first draw only.
    const Case cases[] = {
        {0, T::WARA},          {18, T::WARA},         {19, T::STONE},      {38, T::STONE},
        {39, T::BLANCH},       {54, T::BLANCH},       {55, T::FRUIT},      {71, T::FRUIT},
        {72, T::MUSHROOM_COMEON}, {81, T::MUSHROOM_COMEON}, {82, T::RAINBOW_ORE}, {84, T::RAINBOW_ORE},
        {85, T::ORE_BLUE},     {88, T::ORE_GREEN},    {91, T::ORE_BLACK},  {94, T::ORE_RED},
        {97, T::ORE_YELLOW},   {99, T::ORE_YELLOW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(pop.KindOfDraw(c.r), c.kind);
    }
    // The weights must add up to 100 so that the draws 0 to 99 are shared out with no gap. The
    // four kinds named in the loop must not be in this first table at all.
    int sum = 0;
    for (const auto& [type, weight] : pop.m_firstPopItems) {
        sum += weight;
        EXPECT_NE(type, T::ORE_LIGHTBLUE);
        EXPECT_NE(type, T::ORE_PURPLE);
        EXPECT_NE(type, T::MUSHROOM_RED);
        EXPECT_NE(type, T::MUSHROOM_YELLOW);
    }
    EXPECT_EQ(sum, 100);
}

TEST(ItemSpawnTable, HolySwordPathsCarryTheDesign) {
    ItemPopManager pop;
    pop.StartPop();
    // The design number 12 ends up in the holy sword's path; the other kinds are asked with -1,
    // for no design.
    EXPECT_EQ(pop.GetTemplatePath(T::WEAPON, W::SWORD_HOLY_001, 12), "Prefab/Weapon/Series000/Sword_016 (12)");
    EXPECT_EQ(pop.GetTemplatePath(T::WEAPON, W::SPEAR_001, -1), "Prefab/Weapon/Spear");
    EXPECT_EQ(pop.GetTemplatePath(T::BLANCH, W::NONE, -1), "Prefab/Island/Branch_001");
    EXPECT_EQ(pop.GetTemplatePath(T::MUSHROOM, W::NONE, -1), "");
}

// GoogleTest builds a new fixture for each test, so lists and ids start afresh. That is why a test
// can expect the fixed id 100 for its first carried item.
class ItemService : public ::testing::Test {
protected:
    // A world item lying still at that offset from the player.
    WorldItem* Drop(T _type, const glm::vec3& _offset) {
        const glm::vec3 at = w.hub->Player->transform()->position() + _offset;
        engine::GameObject* obj = w.pop->PopObj(nullptr, _type, W::NONE, true, false, std::nullopt, at, true,
                                                false, -1);
        // With gravity on, the item would fall and its distance to the player would no longer be
        // the length of _offset.
        if (auto* rb = obj->GetComponent<engine::Rigidbody>()) rb->SetUseGravity(false);
        return obj->GetComponent<WorldItem>();
    }
    MainSceneWorld w;
};

TEST_F(ItemService, PickedUpWithinTheSquaredReach) {
    // Squared reach 2: at sqrt(2) it is taken, a little further it is left.
    WorldItem* near = Drop(T::STONE, {std::sqrt(2.0f) - 1e-4f, 0.0f, 0.0f});
    WorldItem* far = Drop(T::STONE, {0.0f, 0.0f, std::sqrt(2.01f)});
    // The raw pointers can't be tested once an object is destroyed; these references turn false
    // instead.
    engine::Ref<WorldItem> nearRef = near, farRef = far;
    // One update moves the near stone from the world list to the carried list. Its object lives on
    // for the flight to the player, so its end is checked only after 0.3 s more.
    w.items->UpdateLocal(0.0f);
    EXPECT_EQ(w.items->GetWorldItemList().size(), 1u);
    ASSERT_EQ(w.items->GetHaveItemList().size(), 1u);
    EXPECT_EQ(w.items->GetHaveItemList().front().m_itemType, T::STONE);
    EXPECT_EQ(w.items->GetHaveItemList().front().m_itemUniqID, 100u);
    EXPECT_EQ(w.craft->m_margedItemId, 100u);
    w.host.StepSeconds(0.3f);
    EXPECT_FALSE(nearRef) << "flown to the player and gone";
    EXPECT_TRUE(farRef);
}

TEST_F(ItemService, FoodIsEatenNotCarried) {
    w.SetStamina(0.5f);
    WorldItem* apple = Drop(T::FRUIT, {0.5f, 0.0f, 0.0f});
    // Read before the update, because the apple may be gone once it is eaten.
    const float value = apple->m_item.m_value;
    ASSERT_GT(value, 0.0f);
    w.items->UpdateLocal(0.0f);
    EXPECT_TRUE(w.items->GetHaveItemList().empty());
    // Half stamina is 50 points, and only the whole part of the food's value is added: a value of
    // 7.9 would give 57.
    EXPECT_FLOAT_EQ(w.status->STA, 50.0f + std::trunc(value));
    EXPECT_TRUE(w.hub->m_homeManager == nullptr || w.hub->m_homeManager->m_canSleep);
}

TEST_F(ItemService, AnItemBelowTheWorldIsRemoved) {
    WorldItem* stone = Drop(T::STONE, {30.0f, 0.0f, 0.0f});
    // 30 units away is far out of reach, so the stone can leave the world list only because of its
    // height, not by being picked up.
    stone->transform()->SetPosition(glm::vec3(30.0f, -5.0f, 0.0f));
    w.items->UpdateLocal(0.0f);
    EXPECT_TRUE(w.items->GetWorldItemList().empty());
    EXPECT_TRUE(w.items->GetHaveItemList().empty());
}

TEST_F(ItemService, EquipTakesScaleSpeedAndTimeFromTheSizeTable) {
    struct Case {
        const char* name;
        W weapon;
        int range;   // attackRange potential; pote is 0.2 of it
        int speed;   // attackSpeed potential
    };
    const Case cases[] = {
        {"spear, nothing", W::SPEAR_001, 0, 0},
        {"sword, speed 14 reads 2.8 and counts 2", W::SWORD_001, 10, 14},
        {"sword, fast enough to hit the floor", W::SWORD_001, 0, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Potentials go in the order of Item::POTENTIAL_KEYS: speed is the second entry and range
        // the third.
        const uint32_t id = w.Carry(T::WEAPON, 1, {0, c.speed, c.range, 5, 0}, c.weapon);
        w.items->EquipWeapon(*w.Have(id));
        const CWeaponSizeMap* row = GameCommonTables::FindWeaponSizeMap(c.weapon);
        ASSERT_TRUE(row);
        // The size table is applied in whole steps. Range 10 reads 2.0 and counts 2, speed 14
        // reads 2.8 and counts 2, and one step is added to each, so both give three steps. A
        // weapon with no potential still gets one step.
        const float r = std::trunc(w.Have(id)->pote_attackRange());
        const float s = std::trunc(w.Have(id)->pote_attackSpeed());
        const auto anim = static_cast<CharaBase::STATE_PLAYER>(row->anim);
        const size_t ai = static_cast<size_t>(row->anim);
        EXPECT_FLOAT_EQ(w.body->ANIM_SPEED[ai], row->defaultAtkSpeed + (s + 1.0f) * row->atkSpeedUp);
        EXPECT_FLOAT_EQ(w.body->ANIM_TIME[ai],
                        std::max(row->defaultAnimTimeAtk - (s + 1.0f) * row->animTimeDown, 0.3f));
        (void)anim;
        ASSERT_TRUE(w.body->m_weapon);
        // The range shows as the scale of the trail object's parent, not of the weapon object
        // itself.
        engine::Transform* colParent = w.body->m_weapon->m_trailObj->transform()->parent();
        EXPECT_FLOAT_EQ(colParent->localScale().x, row->defaultScale + (r + 1.0f) * row->scaleUp);
        ASSERT_TRUE(w.items->GetPlayerEquipItem());
        EXPECT_EQ(w.items->GetPlayerEquipItem()->m_itemUniqID, id);
        // The loop equips one weapon after another on the same body. After a frame the holder must
        // contain the newest one alone.
        w.host.Step();
        EXPECT_EQ(w.body->m_weaponPos->ChildObjects().size(), 1u);
    }
    // Relies on the sword with speed 200 being the last case: it reads 40, and 41 steps of
    // animTimeDown push the time to the floor of 0.3. Adding another sword after it would change
    // what is checked here.
    EXPECT_FLOAT_EQ(w.body->ANIM_TIME[GameCommonTables::ANIM_ATTACK_SWORD], 0.3f);
}

TEST_F(ItemService, EquippingSomethingThatIsNoWeaponIsRefused) {
    const uint32_t stone = w.Carry(T::STONE, 1);
    w.items->EquipWeapon(*w.Have(stone));
    EXPECT_FALSE(w.items->GetPlayerEquipItem());
    EXPECT_TRUE(w.body->m_weaponPos->ChildObjects().empty());
}

TEST_F(ItemService, AnItemIslandRunningLowSaysSo) {
    struct Case {
        int max;
        int left; // after the pick-up
        bool said;
    };
    // What counts is the share left of the island's stock: 2 of 10 (0.2) brings the message and 3
    // of 10 (0.3) does not, while 2 of 12 and 0 of 4 lie below both.
    const Case cases[] = {{10, 2, true}, {10, 3, false}, {12, 2, true}, {4, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + " " + std::to_string(c.left));
        // An island of the layout beside home made an item island of that stock, the player on it.
        Island* island = w.ShapeIsland(w.CreatedIDs().at(1), IslandInfo::IslandType::ITEM_IDLAND);
        ASSERT_TRUE(island);
        island->m_islandInfo->m_itemMaxNum = c.max;
        const int id = island->m_islandInfo->m_isLandID;
        w.PlacePlayer(island->GetPosition());
        // The controller needs a frame to notice the island under the player; the pick-up must not
        // run before islandID_now is right.
        w.host.Step();
        ASSERT_EQ(w.hub->GetPlayerController()->islandID_now, id);
        // A message left from the case before would make a case that expects silence fail.
        w.hub->m_flavorText->text.clear();
        const glm::vec3 p = w.hub->Player->transform()->position();
        // These stay on the island as its remaining stock: 20 units or more from the player, they
        // are out of reach. The one made after the loop lies at the player's feet and is the one
        // picked up.
        for (int i = 0; i < c.left; ++i)
            w.pop->PopObj(island, T::STONE, W::NONE, false, false, std::nullopt, p + glm::vec3(20.0f + i, 0, 0), true,
                          false, -1);
        w.pop->PopObj(island, T::STONE, W::NONE, true, false, std::nullopt, p, true, false, -1);
        w.items->UpdateLocal(0.0f);
        EXPECT_EQ(w.pop->GetItemNum(id), c.left);
        EXPECT_EQ(w.hub->m_flavorText->text == "この島のアイテムは少なくなってきたようだ", c.said);
        // Clears the stock and lets the picked item finish its flight, so that nothing is counted
        // in the next case.
        w.pop->DeleteIslandAllItems(id);
        w.host.StepSeconds(0.3f);
    }
}

TEST_F(ItemService, AWeaponBreakingAtZeroIsRebuiltWithHalvedPotentials) {
    // Power 8 and strong 1, so a single point of durability loss brings the weapon to zero.
    const uint32_t id = w.Carry(T::WEAPON, 1, {8, 0, 0, 1, 0}, W::SWORD_001);
    w.items->EquipWeapon(*w.Have(id));
    w.host.Step();
    ASSERT_TRUE(w.items->GetPlayerEquipItem());
    w.items->GetPlayerEquipItem()->SubWeaponDurability(1);
    EXPECT_EQ(w.hub->m_flavorText->text, "武器がボロボロになり威力が下がった");
    ASSERT_TRUE(w.items->GetPlayerEquipItem()) << "still in the hand";
    EXPECT_EQ(w.items->GetPlayerEquipItem()->GetPotential("strong"), 0);
    // Half of the 8 it was made with.
    EXPECT_FLOAT_EQ(w.items->GetPlayerEquipItem()->pote_power(), 4.0f);
    w.host.Step();
    EXPECT_EQ(w.body->m_weaponPos->ChildObjects().size(), 1u);
    ASSERT_TRUE(w.body->m_weapon);
    // The object in the hand carries an Item of its own, so it is checked apart from the list's
    // entry: a rebuilt weapon must show the lowered values too.
    const auto* held = w.body->m_weapon->GetComponent<WorldItem>();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->m_item.GetPotential("strong"), 0);
}

} // namespace
