// The result card of a craft: the colour bonus by colour count, and the card itself over the item
// service with its templates: the ore images, the raised result, the marks and the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/core/records/Weapon.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/items/CraftLayer.h"
#include "game/items/ItemLayer.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;
using C = WeaponCatalogue::COLOR;

Item::PotentialDic Dic(std::initializer_list<std::pair<const char*, int>> _entries) {
    Item::PotentialDic dic;
    for (const auto& [key, value] : _entries)
        dic.Set(key, value);
    return dic;
}

// The rate is 1 plus 0.1 per colour count, and each gain is multiplied by it and cut to a whole
// number. The differences are the new gains less the old ones.
TEST(ColorBonus, ByColourCount) {
    struct Case {
        const char* name;
        C color;
        int count;
        Item::PotentialDic gains;
        float rate;
        Item::PotentialDic newGains;
        Item::PotentialDic differences;
        int ores;
        // Null where the text of the rate is not checked.
        const char* rateText;
    };
    // Count 3 gives 1.3: power 5 becomes 6.5 and is cut to 6, strong 4 becomes 5.2 and is cut to
    // 5, so each rises by 1. Without a colour or a count the new gains come back empty rather than
    // as a copy of the old ones. A gain that does not rise still gets its ore, as count 1 shows,
    // and a raised value stops at POTENTIAL_LIMIT.
    const Case cases[] = {
        {.name = "count 0 earns nothing",
         .color = C::RED,
         .count = 0,
         .gains = Dic({{"power", 5}}),
         .rate = 1.0f,
         .newGains = {},
         .differences = {},
         .ores = 0,
         .rateText = "×1.0"},
        {.name = "no colour earns nothing",
         .color = C::NONE,
         .count = 3,
         .gains = Dic({{"power", 5}}),
         .rate = 1.0f,
         .newGains = {},
         .differences = {},
         .ores = 0,
         .rateText = "×1.0"},
        {.name = "count 1: 5.5 truncates to 5",
         .color = C::BLUE,
         .count = 1,
         .gains = Dic({{"power", 5}}),
         .rate = 1.1f,
         .newGains = Dic({{"power", 5}}),
         .differences = Dic({{"power", 0}}),
         .ores = 1,
         .rateText = "×1.1"},
        {.name = "count 3",
         .color = C::RED,
         .count = 3,
         .gains = Dic({{"power", 5}, {"strong", 4}}),
         .rate = 1.3f,
         .newGains = Dic({{"power", 6}, {"strong", 5}}),
         .differences = Dic({{"power", 1}, {"strong", 1}}),
         .ores = 2,
         .rateText = "×1.3"},
        // The rate follows the count; the ores that fly in stop at one per potential raised.
        {.name = "a huge count",
         .color = C::YELLOW,
         .count = 100000,
         .gains = Dic({{"power", 5}, {"nockBack", 4}}),
         .rate = 10001.0f,
         .newGains = Dic({{"power", 50005}, {"nockBack", 40004}}),
         .differences = Dic({{"power", 50000}, {"nockBack", 40000}}),
         .ores = 2,
         .rateText = "×10001.0"},
        {.name = "the largest count stays in range",
         .color = C::GREEN,
         .count = INT_MAX,
         .gains = Dic({{"power", 9}}),
         .rate = static_cast<float>(INT_MAX) * 0.1f + 1.0f,
         .newGains = Dic({{"power", Item::POTENTIAL_LIMIT}}),
         .differences = Dic({{"power", Item::POTENTIAL_LIMIT - 9}}),
         .ores = 1,
         .rateText = nullptr},
        {.name = "no gains fly no ores",
         .color = C::RED,
         .count = 4,
         .gains = {},
         .rate = 1.4f,
         .newGains = {},
         .differences = {},
         .ores = 0,
         .rateText = "×1.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bonus = CraftManager::CalcColorBonus(Item::ColorSet(c.color, c.count), c.gains);
        // The rate is a float product and is compared within rounding; the gains are whole numbers
        // and must match exactly.
        EXPECT_FLOAT_EQ(bonus.rate, c.rate);
        EXPECT_EQ(bonus.newGains, c.newGains);
        EXPECT_EQ(bonus.differences, c.differences);
        EXPECT_EQ(bonus.oreNum, c.ores);
        if (c.rateText) {
            EXPECT_EQ(CraftManager::RateText(bonus.rate), c.rateText);
        }
    }
    // An item may carry no colour set at all, which counts as no bonus.
    EXPECT_EQ(CraftManager::CalcColorBonus(std::nullopt, Dic({{"power", 5}})).oreNum, 0) << "no colour set";
}

TEST(ColorBonus, RaiseTextHasALinePerNonZeroPotential) {
    Item item;
    item.Setup(T::WEAPON, W::SWORD_001);
    for (const auto& [key, value] : {std::pair{"power", 6}, {"attackRange", 2}, {"strong", 5}})
        item.SetPotential(key, value);
    // The item's own potentials decide the lines, not the gains: power gives "+1", attackRange has
    // a value but no gain and leaves an empty line, strong gives "+1", and nockBack is dropped
    // although it has a gain, because the item's value is 0.
    EXPECT_EQ(CraftManager::RaiseText(item, Dic({{"power", 1}, {"strong", 1}, {"nockBack", 3}})),
              "+1\n\n+1\n")
        << "attackRange has a line of its own, zero nockBack none";
    // A gain of 0 leaves its line empty instead of showing "+0"; the three line breaks are the
    // item's three non-zero potentials.
    EXPECT_EQ(CraftManager::RaiseText(item, Dic({{"power", 0}})), "\n\n\n");
}

// The result card of the real craft screen (its templates come with the main scene's preloads).
class ResultCard : public ::testing::Test {
protected:
    // Looked up anew on each call, so it turns null once the card has left the canvas.
    engine::GameObject* Card() const { return w.host.Find("Canvas/ItemInfo_complete"); }
    ItemUIInfo* CardInfo() const { return w.CraftCard(); }
    bool CloseShown() const { return w.CraftCardWaits(); }
    // Counts only the direct children of the canvas with that name, so an ore image placed deeper
    // would be missed.
    int Ores() const {
        int n = 0;
        for (engine::Transform* child : w.canvas->transform()->children())
            if (child->gameObject()->name == "OreImage") ++n;
        return n;
    }
    // The colour is set on the carried record after Carry has made it, found again by its id. Mind
    // the order of the arguments: the weapon comes before the level here and last in Carry.
    uint32_t CarryColoured(T _type, W _weapon, int _level, std::array<int, 5> _pote, C _color, int _count) {
        const uint32_t id = w.Carry(_type, _level, _pote, _weapon);
        w.items->SearchHaveItem(id)->m_itemSpecialInfoOne = Item::ColorSet(_color, _count);
        return id;
    }

    MainSceneWorld w;
};

TEST_F(ResultCard, AHugeColourCountFliesOneOrePerGainAndRaisesTheResultOnce) {
    const uint32_t sword = CarryColoured(T::WEAPON, W::SWORD_001, 1, {4, 0, 0, 7, 0}, C::RED, 100000);
    const uint32_t stone = CarryColoured(T::STONE, W::NONE, 1, {5, 0, 0, 0, 0}, C::RED, 2);
    w.craft->PutItem(w.Have(sword));
    w.craft->PutItem(w.Have(stone));
    // Both inputs are red, so their counts add up to 100000 + 2, the count used for the expected
    // bonus. That bonus is taken from CalcColorBonus, whose numbers the ColorBonus cases check on
    // their own.
    w.craft->MeargeItem(false);
    // Two hits on a row of 5: the material's 5 points.
    const auto bonus = CraftManager::CalcColorBonus(Item::ColorSet(C::RED, 100002), Dic({{"power", 5}}));

    int mostOres = 0;
    // Below zero means not shown yet; the loop ends on the first frame in which the card waits for
    // its button.
    float shownAfter = -1.0f;
    for (int frame = 1; frame <= 60 && shownAfter < 0.0f; ++frame) {
        w.host.Step();
        // The highest number seen in any frame is kept, since the ore images need not be there in
        // the last one.
        mostOres = std::max(mostOres, Ores());
        // 0.1 is the default frame time of MainSceneWorld; a world built with another one would
        // need the same value here.
        if (CloseShown()) shownAfter = 0.1f * static_cast<float>(frame);
    }
    EXPECT_EQ(mostOres, 1) << "one potential gained";
    ASSERT_GT(shownAfter, 0.0f) << "the card waits for its OK within seconds";
    // The limit holds with a count of 100002, so the wait must not grow with the colour count.
    EXPECT_LT(shownAfter, 2.5f);
    ItemUIInfo* card = CardInfo();
    // The total is the sword's own 4 plus the raised gain; its strong of 7 is not part of the
    // score.
    EXPECT_EQ(card->m_weaponTotalScore->text, std::to_string(4 + *bonus.newGains.Find("power")));
    // The result has two non-zero potentials, power and strong, so the text has two lines, and the
    // second is empty because strong gained nothing.
    EXPECT_EQ(card->m_colorRaiseText->text, "+" + std::to_string(*bonus.differences.Find("power")) + "\n\n");
    EXPECT_EQ(card->m_oreScoreUpRateTextList->GetComponentInChildren<engine::ui::Text>(true)->text,
              CraftManager::RateText(bonus.rate));

    card->m_buttons[CraftManager::CARD_BUTTON_CLOSE]->Press();
    w.host.StepSeconds(0.5f);
    EXPECT_FALSE(Card()) << "the card is gone";
    EXPECT_FALSE(w.craft->IsCrafting());
    ASSERT_EQ(w.items->GetHaveItemList().size(), 1u);
    const Item& result = w.items->GetHaveItemList().front();
    EXPECT_EQ(result.m_itemUniqID, sword);
    // One application of the bonus gives exactly this value; raising the record again on closing
    // would give more.
    EXPECT_EQ(result.GetPotential("power"), 4 + *bonus.newGains.Find("power"))
        << "the bonus reaches the carried result";
    EXPECT_EQ(result.GetPotential("strong"), 7);
}

// The straw has no potentials to give, so the blue counts of 5 and 1 have nothing to raise.
TEST_F(ResultCard, ACardWithoutGainsEarnsNoBonusAndShowsNoRate) {
    const uint32_t spear = CarryColoured(T::WEAPON, W::SPEAR_001, 1, {4, 1, 2, 7, 3}, C::BLUE, 5);
    const uint32_t straw = CarryColoured(T::WARA, W::NONE, 1, {0, 0, 0, 0, 0}, C::BLUE, 1);
    w.craft->PutItem(w.Have(spear));
    w.craft->PutItem(w.Have(straw));
    w.craft->MeargeItem(true);
    // Ten frames are one second at the default frame time.
    ASSERT_TRUE(w.host.RunUntil([this] { return CloseShown(); }, 10)) << "no wait for a bonus";
    EXPECT_EQ(Ores(), 0);
    // CalcColorBonus still returns a rate above 1 when there are no gains, so hiding it is up to
    // the card.
    EXPECT_FALSE(CardInfo()->m_oreScoreUpRateTextList->activeSelf());
    EXPECT_FALSE(CardInfo()->m_editNameButton->activeSelf()) << "a spear is not renamed";
    CardInfo()->m_buttons[CraftManager::CARD_BUTTON_CLOSE]->Press();
    ASSERT_TRUE(w.host.RunUntil([this] { return !w.craft->IsCrafting(); }, 10));
    // The result keeps the spear's id, and its power is the same as before the craft.
    EXPECT_EQ(w.Have(spear)->GetPotential("power"), 4);
}

// Both cases use one world, so each has to close its card and remove its sword before the next
// begins.
TEST_F(ResultCard, AHolySwordOffersItsNameAndMarksItsBoostOrItsRust) {
    struct Case {
        const char* name;
        int strong;
        bool holyTitle;
        bool rustTitle;
        std::vector<int> holyMarks; // rows with the x1.5 mark
        std::vector<int> rustMarks; // rows with the x0.5 mark
    };
    const Case cases[] = {
        // Power is the largest: its row, the first, gets the holy mark.
        {.name = "sound",
         .strong = 8,
         .holyTitle = true,
         .rustTitle = false,
         .holyMarks = {0},
         .rustMarks = {}},
        // Worn out: a rust mark on each of its two non-zero rows.
        {.name = "worn out",
         .strong = 0,
         .holyTitle = false,
         .rustTitle = true,
         .holyMarks = {},
         .rustMarks = {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled in by hand because the card depends on the name and m_holyResID as well as on
        // level and potentials.
        Item sword;
        sword.Setup(T::WEAPON, W::SWORD_HOLY_001);
        sword.m_holyResID = 12;
        sword.m_name = "古き剣";
        sword.m_level = 3;
        for (const auto& [key, value] : {std::pair{"power", 6}, {"attackSpeed", 2}, {"strong", c.strong}})
            sword.SetPotential(key, value);
        // Pedestal mode is on before the card opens, as the legend button checked below is
        // expected at a pedestal.
        w.islands->m_isHolyCraftMode = true;
        const uint32_t id = w.items->AddItemToHaveList(sword, false)->m_itemUniqID;
        // The craft screen's legend button shows the card for the selected sword, without gains.
        w.craft->ShowSelectedSwordCard(id);
        ASSERT_TRUE(w.host.RunUntil([this] { return CloseShown(); }, 10));
        // Fetched only once the card is waiting, and again in each round, since the earlier round
        // closed its own card.
        ItemUIInfo* card = CardInfo();
        EXPECT_EQ(card->m_holyTitleMark->activeSelf(), c.holyTitle);
        EXPECT_EQ(card->m_rustTitleMark->activeSelf(), c.rustTitle);
        // All five rows are checked against the lists, so a mark on a row that is not listed fails
        // too.
        for (int i = 0; i < 5; ++i) {
            const auto marked = [i](const std::vector<int>& _rows) {
                return std::find(_rows.begin(), _rows.end(), i) != _rows.end();
            };
            EXPECT_EQ(card->m_holyRateMark[static_cast<size_t>(i)]->activeSelf(), marked(c.holyMarks))
                << "row " << i;
            EXPECT_EQ(card->m_rustRateMark[static_cast<size_t>(i)]->activeSelf(), marked(c.rustMarks))
                << "row " << i;
        }
        EXPECT_TRUE(card->m_editNameButton->activeSelf());
        EXPECT_TRUE(card->m_setNameRandomButton->activeSelf());
        EXPECT_TRUE(card->m_weaponTotalScore->gameObject()->ParentObject()->activeSelf());
        // Power 6 and attackSpeed 2 make 8 in both cases: strong is left out, and neither the x1.5
        // nor the x0.5 mark changes the shown total.
        EXPECT_EQ(card->m_weaponTotalScore->text, "8");
        w.host.StepSeconds(0.5f);
        EXPECT_TRUE(card->m_objects[CraftManager::CARD_OBJ_LEGEND_BUTTON]->activeSelf())
            << "no legend yet, at a pedestal";

        // The name on the card is the sword's when the card closes.
        card->m_itemNameText->text = "新しい名前";
        // The name is written before the press because it is taken over when the card closes.
        card->m_buttons[CraftManager::CARD_BUTTON_CLOSE]->Press();
        // This card was opened without a craft, so the wait is for the card and not for
        // IsCrafting.
        ASSERT_TRUE(w.host.RunUntil([this] { return !w.craft->IsShowingCard(); }, 10));
        EXPECT_EQ(w.Have(id)->m_name, "新しい名前");
        w.host.StepSeconds(0.5f);
        // Removes the sword so that the second case starts without it; its name was read before
        // this.
        w.items->DeleteHaveItem(id);
    }
}

TEST_F(ResultCard, AFirePlacesCardShowsItsTutorialOncePerLaunch) {
    const char* tutorial = "Canvas/Tutorial_firePlace";
    // The same world serves both rounds, so what the first one showed is still remembered in the
    // second.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first fire place" : "second fire place");
        const uint32_t straw = CarryColoured(T::WARA, W::NONE, 1, {0, 0, 0, 0, 0}, C::NONE, 0);
        const uint32_t branch = CarryColoured(T::BLANCH, W::NONE, 1, {0, 0, 0, 0, 0}, C::NONE, 0);
        w.craft->PutItem(w.Have(straw));
        w.craft->PutItem(w.Have(branch));
        w.craft->MeargeItem(false);
        ASSERT_TRUE(w.host.RunUntil([this] { return CloseShown(); }, 10));
        // Until the OK the result stands behind its inputs, under the straw's id.
        EXPECT_EQ(w.items->GetHaveItemList().back().m_itemType, T::FIRE_PLACE);
        // Present in the first round only; the second craft makes the same fire place and must not
        // bring it back.
        EXPECT_EQ(bool(w.host.Find(tutorial)), round == 0);
        // Removed by hand, or the tutorial of the first round could still be found in the second
        // and be taken for a new one.
        if (engine::GameObject* obj = w.host.Find(tutorial)) engine::Destroy(obj);
        CardInfo()->m_buttons[CraftManager::CARD_BUTTON_CLOSE]->Press();
        ASSERT_TRUE(w.host.RunUntil([this] { return !w.craft->IsCrafting(); }, 10));
        // Gives the closed card time to go before the next round opens its own.
        w.host.StepSeconds(0.5f);
    }
}

} // namespace
