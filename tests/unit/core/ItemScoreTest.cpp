// Item record: holy index, factored potentials, total score, texts, colour sets and copies.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/records/Item.h"
#include "tests/unit/core/SwordTestUtil.h"

namespace {

TEST(ItemScore, HolyIndexFactorsAndTotal) {
    // The list gives power, attackSpeed, attackRange, strong and nockBack, in that order. The same
    // order numbers the holy index, with strong at 3 and nockBack at 4.
    Item sword = MakeHolySword(16, "剣", {5, 5, 2, 8, 5});
    EXPECT_TRUE(sword.CheckHoly());
    EXPECT_EQ(sword.m_holySaveIdx, 0); // power wins the tie with attackSpeed and nockBack
    // The holy potential counts 1.5 times: 5 x 1.5 = 7.5. Speed and range are scaled by 0.2,
    // giving 5 x 0.2 = 1.0 and 2 x 0.2 = 0.4, while nockBack and strong keep their value.
    EXPECT_FLOAT_EQ(sword.pote_power(), 7.5f);
    EXPECT_FLOAT_EQ(sword.pote_attackSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(sword.pote_attackRange(), 0.4f);
    EXPECT_FLOAT_EQ(sword.pote_nockBack(), 5.0f);
    EXPECT_FLOAT_EQ(sword.pote_strong(), 8.0f);
    // The total adds the raw values without durability: 5 + 5 + 2 + 5 = 17. That is why it does
    // not change when durability drops to 0 below.
    EXPECT_EQ(sword.GetTotalScore(), 17);
    EXPECT_EQ(sword.CheckHolyIdxWithoutZero(true), 0);

    // Durability 0 halves every factored potential, the holy one too; the total is unchanged.
    sword.SetPotential("strong", 0);
    // The halving replaces the holy bonus and is not applied on top of it: 5 x 0.5 = 2.5, not 7.5
    // x 0.5.
    EXPECT_FLOAT_EQ(sword.pote_power(), 2.5f);
    EXPECT_FLOAT_EQ(sword.pote_attackSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(sword.pote_nockBack(), 2.5f);
    EXPECT_EQ(sword.GetTotalScore(), 17);
    // The text lists raw values and only the halving factor. The 0.2 scale of speed and range is
    // not shown, so the printed numbers do not multiply out to the factored ones.
    EXPECT_EQ(sword.GetPotentialText(false, true), "攻撃力 5 ×0.5\n攻撃速度 5 ×0.5\n攻撃範囲 2 ×0.5\n"
                                                   "ノックバック 5 ×0.5\n耐久力 0\n");

    sword.m_dummyTotalScore = 42;
    // A dummy score that has been set takes precedence over the computed sum.
    EXPECT_EQ(sword.GetTotalScore(), 42);
}

TEST(ItemScore, HolyIndexOnlyForSwordsWithAPositivePotential) {
    Item spear = MakeHolySword(0, "槍", {9, 1, 1, 5, 1});
    spear.m_weaponType = Item::TYPE_WEAPON::SPEAR_001;
    EXPECT_FALSE(spear.CheckHoly());
    // For a weapon that is no holy sword the index becomes -1, so no potential gets the bonus and
    // power stays at 9.
    EXPECT_EQ(spear.m_holySaveIdx, -1);
    EXPECT_FLOAT_EQ(spear.pote_power(), 9.0f);

    Item blank = MakeHolySword(3, "無", {0, 0, 0, 6, 0});
    // CheckHoly answers whether the item is a holy sword, not whether it has a holy potential: it
    // is true here although the index is -1. The durability of 6 does not count as a candidate.
    EXPECT_TRUE(blank.CheckHoly());
    EXPECT_EQ(blank.m_holySaveIdx, -1);
    EXPECT_EQ(blank.CheckHolyIdxWithoutZero(false), -1);

    // The later maximum wins only when strictly greater; durability is never the holy potential.
    Item range = MakeHolySword(3, "範", {1, 0, 4, 99, 4});
    range.CheckHoly();
    EXPECT_EQ(range.m_holySaveIdx, 2);
    // This index counts only potentials that are not zero. Speed is 0 and drops out, so range
    // moves from position 2 to position 1.
    EXPECT_EQ(range.CheckHolyIdxWithoutZero(true), 1);
    EXPECT_EQ(range.CheckHolyIdxWithoutZero(false), 1);

    // A default record keeps index 0 until CheckHoly runs, so its power counts x1.5.
    Item fresh;
    fresh.SetPotential("power", 2);
    // Durability must be above 0 here, or power would be halved and the bonus of 2 x 1.5 = 3 would
    // not show.
    fresh.SetPotential("strong", 1);
    EXPECT_FLOAT_EQ(fresh.pote_power(), 3.0f);
}

// In GetPotentialText the first flag leaves out rows with value 0 and the second adds the factors.
// The text puts durability last, although it is fourth in the stored order.
TEST(ItemScore, PotentialTexts) {
    Item sword = MakeHolySword(16, "剣", {4, 0, 2, 7, 3});
    EXPECT_EQ(sword.GetPotentialText(false, false),
              "攻撃力 4 \n攻撃速度 0 \n攻撃範囲 2 \nノックバック 3 \n耐久力 7\n");
    EXPECT_EQ(sword.GetPotentialText(false, true),
              "攻撃力 4 ×1.5\n攻撃速度 0 \n攻撃範囲 2 \nノックバック 3 \n耐久力 7\n");

    Item thin = MakeHolySword(16, "剣", {0, 0, 3, 6, 0});
    EXPECT_EQ(thin.GetPotentialText(true, false), "攻撃範囲 3 \n耐久力 6\n");

    Item worn = MakeHolySword(16, "剣", {1, 0, -2, 5, 0});
    worn.SubWeaponDurability(1);
    EXPECT_EQ(worn.GetPotential("strong"), 4);
    // A durability already below zero is left as it is by further wear: it is neither lowered to
    // -100 nor raised to 0.
    worn.SetPotential("strong", -99);
    worn.SubWeaponDurability(1);
    EXPECT_EQ(worn.GetPotentialText(false, false).substr(worn.GetPotentialText(false, false).rfind("耐久力")),
              "耐久力 -99\n");

    // Columns walk all five in order with durability fourth; zero rows drop, negatives stay.
    worn.CheckHoly();
    Item::PotentialDic add;
    add.Set("power", 2);
    EXPECT_EQ(worn.GetPotentialTextOnlyStr(true), "攻撃力\n攻撃範囲\n耐久力\n");
    // Names and values are printed as separate columns, so both must drop the same rows to stay
    // aligned: three rows each here. The extra dictionary adds (↑2) only to power, the one key it
    // holds.
    EXPECT_EQ(worn.GetPotentialTextOnlyValue(true, true, &add), "1 ×1.5(↑2)\n-2 \n-99 \n");
}

TEST(ItemScore, BreakingRunsTheHandlerOnce) {
    int broken = 0;
    Item::s_onWeaponBroken = [&](Item&) { ++broken; };
    // Durability goes from 2 to 1 without a break, then 1 - 5 stops at 0 and calls the handler.
    // Wearing the broken sword once more must not call it again.
    Item sword = MakeHolySword(16, "剣", {1, 1, 1, 2, 1});
    sword.SubWeaponDurability(1);
    EXPECT_EQ(broken, 0);
    sword.SubWeaponDurability(5);
    EXPECT_EQ(sword.GetPotential("strong"), 0);
    sword.SubWeaponDurability(1);
    EXPECT_EQ(broken, 1);
    // The handler is static and refers to the local counter, so it has to be removed before this
    // test returns.
    Item::ResetStatics();
}

TEST(ItemScore, SetupColourSetsAndTexts) {
    engine::Random::Seed(7);
    // Straw gets its colour at random, so the setup is repeated to meet different outcomes: a
    // drawn colour has the number 1, no colour has 0. The ore's colour set is the same every time.
    for (int i = 0; i < 50; ++i) {
        Item ore;
        ore.Setup(Item::TYPE_ITEM::ORE_PURPLE, Item::TYPE_WEAPON::NONE);
        ASSERT_TRUE(ore.m_itemSpecialInfoOne.has_value());
        EXPECT_EQ(*ore.m_itemSpecialInfoOne, Item::ColorSet(WeaponCatalogue::COLOR::PURPLE, 2));
        EXPECT_EQ(ore.m_name, "紫色鉱石");

        Item straw;
        straw.Setup(Item::TYPE_ITEM::WARA, Item::TYPE_WEAPON::NONE);
        const auto set = *straw.m_itemSpecialInfoOne;
        EXPECT_EQ(set.num, set.color == WeaponCatalogue::COLOR::NONE ? 0 : 1);
    }
    Item holy;
    holy.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_HOLY_001);
    // Set after Setup and still used, because m_texPath builds the path when called: 16 appears
    // padded as 016 and again plain in brackets. The spear below has a fixed path without a
    // number.
    holy.m_holyResID = 16;
    EXPECT_EQ(holy.m_name, "名もなき剣");
    EXPECT_EQ(holy.m_texPath(), "Texture/sword/Series000/Sword_016 (16)");
    Item spear;
    spear.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SPEAR_001);
    EXPECT_EQ(spear.m_texPath(), "Texture/buki_yari");

    // Kinds without texts keep theirs.
    Item mushroom;
    mushroom.m_name = "型のキノコ";
    mushroom.Setup(Item::TYPE_ITEM::MUSHROOM, Item::TYPE_WEAPON::NONE);
    EXPECT_EQ(mushroom.m_name, "型のキノコ");
    EXPECT_TRUE(mushroom.IsFood());
    EXPECT_FALSE(Item::HasType(Item::TYPE_ITEM::HOME_MEATS, Item::TYPE_ITEM::FOOD));
    // Pins the numeric values of the combined types, so a change to the enumerators they are built
    // from fails here.
    EXPECT_EQ(static_cast<int>(Item::TYPE_ITEM::FOOD), 896);
    EXPECT_EQ(static_cast<int>(Item::TYPE_ITEM::ELEMENT_MUSHROOM), 12288);
}

// Food must never become rare, however often it is rolled, and its level stays within 0 to 3 even
// for an argument of 9. Stones show the other side: a rare one has 10 to 19 in the potential it is
// rare for, an ordinary one 5 to 9 in durability.
TEST(ItemScore, RareRollNeverOnFood) {
    engine::Random::Seed(11);
    int rareStones = 0;
    for (int i = 0; i < 3000; ++i) {
        for (auto type : {Item::TYPE_ITEM::FRUIT, Item::TYPE_ITEM::MEAT, Item::TYPE_ITEM::MUSHROOM,
                          Item::TYPE_ITEM::HOME_MEATS}) {
            Item food;
            food.m_itemType = type;
            food.AttachPotentialRandom(9);
            ASSERT_FALSE(food.IsRare());
            ASSERT_GE(food.m_level, 0);
            ASSERT_LE(food.m_level, 3);
        }
        Item stone;
        stone.m_itemType = Item::TYPE_ITEM::STONE;
        stone.AttachPotentialRandom(1);
        if (stone.IsRare()) {
            ++rareStones;
            // The rare index selects the key and is used only after IsRare has confirmed it.
            const int v = stone.GetPotential(Item::POTENTIAL_KEYS[stone.m_rareItemIdx]);
            EXPECT_GE(v, 10);
            EXPECT_LE(v, 19);
        } else {
            EXPECT_GE(stone.GetPotential("strong"), 5);
            EXPECT_LE(stone.GetPotential("strong"), 9);
        }
    }
    // Without at least one rare stone, the range checks of the rare branch would never have run.
    EXPECT_GT(rareStones, 0);
}

TEST(ItemScore, CopyKeepsOrderAndFlags) {
    Item src = MakeHolySword(16, "元", {1, 2, 3, 4, 5}, 123);
    src.CheckHoly();
    src.m_activePotential = true;
    src.m_itemSpecialInfoOne.reset();
    // The copy is not a plain member-by-member one. Holy index and unique id are taken over, the
    // active flag is cleared, and an empty colour set is filled with NONE and a count of 1.
    const Item copy(src);
    EXPECT_EQ(copy.m_holySaveIdx, 4);
    EXPECT_EQ(copy.m_itemUniqID, 123u);
    EXPECT_FALSE(copy.m_activePotential);
    EXPECT_EQ(*copy.m_itemSpecialInfoOne, Item::ColorSet(WeaponCatalogue::COLOR::NONE, 1));
    std::vector<std::string> keys;
    // Iteration order matters because a holy index is a position in this sequence; a copy in
    // another order would make it point to a different potential.
    for (const auto& [key, value] : copy.GetPotentialDic())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>(Item::POTENTIAL_KEYS.begin(), Item::POTENTIAL_KEYS.end())));

    // Outside dictionaries cannot add keys or drop any of the five.
    Item::PotentialDic partial;
    partial.Set("nockBack", 7);
    partial.Set("magic", 9);
    Item target;
    target.SetPotentialDic(partial);
    EXPECT_EQ(target.GetPotentialDic().Size(), 5u);
    EXPECT_EQ(target.GetPotential("nockBack"), 7);
    // The unknown key was dropped on the way in, and asking for it gives 0 instead of an error.
    EXPECT_EQ(target.GetPotential("magic"), 0);
}

} // namespace
