// Crafting rules: the recipe in both slot orders, levels, the colour merge, the preview's
// potentials and the holy decision, on plain records.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/records/Weapon.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;
using C = WeaponCatalogue::COLOR;

// Setup fills in the record for its kind and the level is written afterwards, so the argument
// replaces whatever Setup left there. The item is a loose record that no item list knows about.
Item Make(T _type, W _weapon = W::NONE, int _level = 1) {
    Item item;
    item.Setup(_type, _weapon);
    item.m_level = _level;
    return item;
}

// One row drives two calls, a before b and then b before a. The kind must agree in both, while the
// weapon may differ: a spear in slot 0 with a sword in slot 1 stays a spear, and the swapped pair
// stays a sword.
struct RecipeCase {
    const char* name;
    T a;
    W aw;
    T b;
    W bw;
    T kind;       // the same in both orders
    W weaponAB;   // a in slot 0
    W weaponBA;   // b in slot 0
};

TEST(CraftRecipe, EveryPairInBothSlotOrders) {
    const RecipeCase cases[] = {
        {.name = "stone+stone", .a = T::STONE, .aw = W::NONE, .b = T::STONE, .bw = W::NONE,
         .kind = T::STONE_BLOCK, .weaponAB = W::NONE, .weaponBA = W::NONE},
        {.name = "block+block", .a = T::STONE_BLOCK, .aw = W::NONE, .b = T::STONE_BLOCK, .bw = W::NONE,
         .kind = T::STONE_BLOCK, .weaponAB = W::NONE, .weaponBA = W::NONE},
        {.name = "stone+block", .a = T::STONE, .aw = W::NONE, .b = T::STONE_BLOCK, .bw = W::NONE,
         .kind = T::STONE_BLOCK, .weaponAB = W::NONE, .weaponBA = W::NONE},
        {.name = "straw+stone", .a = T::WARA, .aw = W::NONE, .b = T::STONE, .bw = W::NONE,
         .kind = T::PITFALLS, .weaponAB = W::NONE, .weaponBA = W::NONE},
        {.name = "straw+block", .a = T::WARA, .aw = W::NONE, .b = T::STONE_BLOCK, .bw = W::NONE,
         .kind = T::PITFALLS, .weaponAB = W::NONE, .weaponBA = W::NONE},
        {.name = "straw+branch", .a = T::WARA, .aw = W::NONE, .b = T::BLANCH, .bw = W::NONE,
         .kind = T::FIRE_PLACE, .weaponAB = W::NONE, .weaponBA = W::NONE},
        {.name = "stone+branch", .a = T::STONE, .aw = W::NONE, .b = T::BLANCH, .bw = W::NONE,
         .kind = T::WEAPON, .weaponAB = W::SPEAR_001, .weaponBA = W::SPEAR_001},
        {.name = "block+branch", .a = T::STONE_BLOCK, .aw = W::NONE, .b = T::BLANCH, .bw = W::NONE,
         .kind = T::WEAPON, .weaponAB = W::SWORD_001, .weaponBA = W::SWORD_001},
        {.name = "stone+spear", .a = T::STONE, .aw = W::NONE, .b = T::WEAPON, .bw = W::SPEAR_001,
         .kind = T::WEAPON, .weaponAB = W::SWORD_001, .weaponBA = W::SWORD_001},
        {.name = "block+sword", .a = T::STONE_BLOCK, .aw = W::NONE, .b = T::WEAPON, .bw = W::SWORD_001,
         .kind = T::WEAPON, .weaponAB = W::SWORD_001, .weaponBA = W::SWORD_001},
        // The holy test looks at slot 0 only.
        {.name = "block+holy", .a = T::STONE_BLOCK, .aw = W::NONE, .b = T::WEAPON, .bw = W::SWORD_HOLY_001,
         .kind = T::WEAPON, .weaponAB = W::SWORD_001, .weaponBA = W::SWORD_HOLY_001},
        {.name = "branch+branch", .a = T::BLANCH, .aw = W::NONE, .b = T::BLANCH, .bw = W::NONE,
         .kind = T::BLANCH, .weaponAB = W::NONE, .weaponBA = W::NONE},
        {.name = "spear+sword", .a = T::WEAPON, .aw = W::SPEAR_001, .b = T::WEAPON, .bw = W::SWORD_001,
         .kind = T::WEAPON, .weaponAB = W::SPEAR_001, .weaponBA = W::SWORD_001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are left unset because GetMargeInfo fills them by reference. It has to write the
        // weapon for pairs that make no weapon too, since NONE is compared like any other result.
        T kind;
        W weapon;
        EXPECT_TRUE(CraftManager::GetMargeInfo(kind, weapon, Make(c.a, c.aw), Make(c.b, c.bw)));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(weapon, c.weaponAB);
        // The same two out variables are used again, so this call must overwrite the first order's
        // answer. For "block+holy" the weapon goes from SWORD_001 to SWORD_HOLY_001 here.
        CraftManager::GetMargeInfo(kind, weapon, Make(c.b, c.bw), Make(c.a, c.aw));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(weapon, c.weaponBA);
    }
    // The default takes slot 0's kind: an ore before a sword stays an ore.
    T kind;
    W weapon;
    // The sword in slot 1 must not leak into the weapon type: with an ore in slot 0 the answer is
    // NONE, not SWORD_001.
    CraftManager::GetMargeInfo(kind, weapon, Make(T::ORE_RED), Make(T::WEAPON, W::SWORD_001));
    EXPECT_EQ(kind, T::ORE_RED);
    EXPECT_EQ(weapon, W::NONE);
}

// Counts are added only when the colours match: red 1 and red 2 give red 3, while blue 1 and red 2
// give red 2. Different colours never pool, and a tie goes to slot 0.
TEST(CraftRecipe, ColourMerge) {
    struct Case {
        const char* name;
        C c1;
        int n1;
        C c2;
        int n2;
        C color;
        int num;
    };
    const Case cases[] = {
        {"same colour adds", C::RED, 1, C::RED, 2, C::RED, 3},
        {"the larger count wins", C::BLUE, 1, C::RED, 2, C::RED, 2},
        {"equal counts keep slot 0", C::GREEN, 1, C::YELLOW, 1, C::GREEN, 1},
        {"a larger slot 0 wins", C::PURPLE, 3, C::RED, 2, C::PURPLE, 3},
        {"none and none", C::NONE, 0, C::NONE, 0, C::NONE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The kinds stay the same for every case, so only the colour sets decide the result.
        Item a = Make(T::WEAPON, W::SWORD_001);
        Item b = Make(T::ORE_RED);
        a.m_itemSpecialInfoOne = Item::ColorSet(c.c1, c.n1);
        b.m_itemSpecialInfoOne = Item::ColorSet(c.c2, c.n2);
        const Item::ColorSet merged = CraftManager::MergeColor(a, b);
        EXPECT_EQ(merged.color, c.color);
        EXPECT_EQ(merged.num, c.num);
    }
}

// The test framework builds a new fixture object for each test, so the craft service's flags and
// preview texts start fresh every time.
class CraftPreview : public ::testing::Test {
protected:
    MainSceneWorld w;
};

// The level is min(2, 4) + 1 = 3. The second argument is the material: only its keys, power and
// nockBack, reach the preview, and the main item's values are added to those.
TEST_F(CraftPreview, LevelIsTheLowerPlusOneAndPotentialsAreSummed) {
    Item stone = Make(T::STONE, W::NONE, 2);
    Item block = Make(T::STONE_BLOCK, W::NONE, 4);
    stone.SetPotential("power", 3);
    stone.SetPotential("strong", 6);
    block.SetPotential("power", 5);
    block.SetPotential("nockBack", 2);
    Item::PotentialDic preview;
    // The result comes back by value, while the preview dictionary is filled by reference and the
    // craft service also keeps m_isMargeOK and the display texts.
    const Item result = w.craft->GetMargeItemInfo(stone, block, preview);
    EXPECT_EQ(result.m_itemType, T::STONE_BLOCK);
    EXPECT_EQ(result.m_level, 3);
    EXPECT_TRUE(w.craft->m_isMargeOK);
    // Only the keys the material feeds.
    EXPECT_EQ(preview.Size(), 2u);
    // Power is 3 + 5 = 8. The stone's own strong of 6 is not carried into the previewed item,
    // because the block feeds no strong.
    EXPECT_EQ(result.GetPotential("power"), 8);
    EXPECT_EQ(result.GetPotential("nockBack"), 2);
    EXPECT_EQ(result.GetPotential("strong"), 0);
    // Find answers with a pointer, so its presence is asserted before it is read. The text gives
    // the sum and then the material's share, hence "8(+5)".
    ASSERT_TRUE(w.craft->m_margePotentialStr.Find("power"));
    EXPECT_EQ(*w.craft->m_margePotentialStr.Find("power"), "8(+5)");
    EXPECT_EQ(result.m_name, "石の塊");
}

TEST_F(CraftPreview, SpearAndStoneAtLevelTwoForgeAHolySwordOfTheMergedColour) {
    // A new design is drawn at random. The seed makes the run repeatable, but the checks below ask
    // only for a design of the right colour and not for a particular id.
    engine::Random::Seed(7);
    Item spear = Make(T::WEAPON, W::SPEAR_001, 2);
    spear.m_holyResID = -1;
    spear.m_itemSpecialInfoOne = Item::ColorSet(C::BLUE, 1);
    Item stone = Make(T::STONE, W::NONE, 2);
    stone.m_itemSpecialInfoOne = Item::ColorSet(C::BLUE, 1);
    Item::PotentialDic preview;
    // Stone and spear give a plain sword by recipe. Here the level is min(2, 2) + 1 = 3, which
    // turns the result holy, and blue 1 with blue 1 merges to blue 2.
    const Item result = w.craft->GetMargeItemInfo(spear, stone, preview);
    EXPECT_EQ(result.m_weaponType, W::SWORD_HOLY_001);
    EXPECT_EQ(result.m_level, 3);
    EXPECT_TRUE(w.craft->m_isDiffHolySword);
    ASSERT_TRUE(result.m_itemSpecialInfoOne);
    EXPECT_EQ(result.m_itemSpecialInfoOne->color, C::BLUE);
    EXPECT_EQ(result.m_itemSpecialInfoOne->num, 2);
    // The spear came in with -1, so a positive id shows that a design was drawn. The assertion
    // also keeps a bad id from reaching the table lookup on the next line.
    ASSERT_GT(result.m_holyResID, 0);
    EXPECT_EQ(Weapon::GetSwordInfo(result.m_holyResID).color, C::BLUE);
    EXPECT_NE(result.m_name, "石の剣");
    EXPECT_FALSE(result.m_name.empty());
}

TEST_F(CraftPreview, LevelThreeTurnsASpearHolyWhateverTheMaterial) {
    Item spear = Make(T::WEAPON, W::SPEAR_001, 2);
    const Item sword = Make(T::WEAPON, W::SWORD_001, 5);
    Item::PotentialDic preview;
    // The recipe alone would leave a spear here. The level is min(2, 5) + 1 = 3, so the sword's 5
    // does not matter. With the low spear it is min(1, 5) + 1 = 2.
    EXPECT_EQ(w.craft->GetMargeItemInfo(spear, sword, preview).m_weaponType, W::SWORD_HOLY_001);
    // Below level 3 a spear stays a spear.
    Item low = Make(T::WEAPON, W::SPEAR_001, 1);
    EXPECT_EQ(w.craft->GetMargeItemInfo(low, sword, preview).m_weaponType, W::SPEAR_001);
}

TEST_F(CraftPreview, ChangerOresRedrawTheDesignOthersKeepIt) {
    Item holy = Make(T::WEAPON, W::SWORD_HOLY_001, 4);
    holy.m_holyResID = 12;
    holy.m_name = "古き剣";
    holy.m_swordExplainText = "伝説";
    // The item takes the colour of its own design, so the record agrees with design 12 before
    // anything is merged.
    holy.m_itemSpecialInfoOne = Item::ColorSet(Weapon::GetSwordInfo(12).color, 1);
    Item::PotentialDic preview;

    // The red ore is not a changer: the design id, the name and the legend all pass through to the
    // result, and the new-design flag stays off.
    const Item kept = w.craft->GetMargeItemInfo(holy, Make(T::ORE_RED, W::NONE, 4), preview);
    EXPECT_EQ(kept.m_holyResID, 12);
    EXPECT_EQ(kept.m_name, "古き剣");
    EXPECT_EQ(kept.m_swordExplainText, "伝説");
    EXPECT_FALSE(w.craft->m_isDiffHolySword);

    for (T changer : {T::RAINBOW_ORE, T::MUSHROOM_RED, T::MUSHROOM_YELLOW}) {
        SCOPED_TRACE(static_cast<int>(changer));
        // The flag lives in the craft service and would still be set from the previous changer.
        // Clearing it makes each turn prove that its own merge set it.
        w.craft->m_isDiffHolySword = false;
        const Item changed = w.craft->GetMargeItemInfo(holy, Make(changer, W::NONE, 4), preview);
        EXPECT_TRUE(w.craft->m_isDiffHolySword);
        EXPECT_TRUE(changed.m_swordExplainText.empty());
        EXPECT_NE(changed.m_name, "古き剣");
    }
}

} // namespace
