// The craft screen as laid out for the main scene, over the item service: the slot and preview
// texts, the potential rows and their toggles, the buttons that swap, and the slide in and out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/items/CraftLayer.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;
using Pote = std::array<int, 5>;

// The constructor opens the screen and runs one frame, so every test starts from an open board
// with empty slots.
class CraftScreen : public ::testing::Test {
protected:
    CraftScreen() {
        layer->Open();
        w.host.Step();
    }
    // Reads one text of a preview row, such as "Text_value" under "Row0". The row, the text object
    // and its component must all exist in the layout, because the results are used without a
    // check.
    std::string Row(int _row, const char* _text) const {
        engine::GameObject* row = board()->Find("Row" + std::to_string(_row));
        return row->Find(_text)->GetComponent<engine::ui::Text>()->text;
    }
    engine::GameObject* board() const { return layer->gameObject()->Find("Board"); }
    bool Shown(const char* _name) const { return board()->Find(_name)->activeSelf(); }
    // Empties both slots through the same handler the cancel buttons use, then runs a frame so
    // that the screen catches up.
    void Cancel() {
        layer->OnClick_cancelPut(0);
        layer->OnClick_cancelPut(1);
        w.host.Step();
    }

    MainSceneWorld w;
    // This must stay below the world: members are initialised in the order they are declared, and
    // this one reads the layer out of w.
    CraftLayer* layer = w.craftLayer;
};

TEST_F(CraftScreen, PreviewRowsShowThePairsGainsAndNothingOfAnEarlierPair) {
    // The five potentials stand in a fixed order, with attack first, range third, durability
    // fourth and knockback fifth. The rows list only what should be visible, from the top down
    // without gaps.
    struct Case {
        const char* name;
        T kind1;
        W weapon1;
        int level1;
        Pote pote1;
        T kind2;
        int level2;
        Pote pote2;
        std::vector<std::pair<std::string, std::string>> rows;
        int level;
    };
    // One screen for all cases, in this order: a pair with fewer rows follows one with more.
    const Case cases[] = {
        {.name = "a sword and a stone",
         .kind1 = T::WEAPON,
         .weapon1 = W::SWORD_001,
         .level1 = 2,
         .pote1 = {12, 2, 0, 8, 1},
         .kind2 = T::STONE,
         .level2 = 4,
         .pote2 = {5, 0, 1, 7, 0},
         .rows = {{"攻撃力", "17(+5)"}, {"攻撃範囲", "1(+1)"}, {"耐久力", "15(+7)"}},
         .level = 3},
        {.name = "a stone and a branch",
         .kind1 = T::STONE,
         .weapon1 = W::NONE,
         .level1 = 1,
         .pote1 = {2, 0, 0, 6, 0},
         .kind2 = T::BLANCH,
         .level2 = 1,
         .pote2 = {0, 0, 3, 0, 4},
         .rows = {{"攻撃範囲", "3(+3)"}, {"ノックバック", "4(+4)"}},
         .level = 2},
        {.name = "a row that cancels out is left out",
         .kind1 = T::STONE,
         .weapon1 = W::NONE,
         .level1 = 0,
         .pote1 = {-3, 0, 0, 5, 0},
         .kind2 = T::STONE,
         .level2 = 3,
         .pote2 = {3, 0, 0, 0, 2},
         .rows = {{"ノックバック", "2(+2)"}},
         .level = 1},
        {.name = "a material feeds nothing",
         .kind1 = T::WEAPON,
         .weapon1 = W::SPEAR_001,
         .level1 = 1,
         .pote1 = {4, 1, 2, 7, 3},
         .kind2 = T::WARA,
         .level2 = 1,
         .pote2 = {0, 0, 0, 0, 0},
         .rows = {},
         .level = 2},
    };
    // In the first case attack is 12 + 5, shown as "17(+5)", and durability 8 + 7 as "15(+7)". The
    // sword's second value of 2 gets no row, because the stone adds nothing to it. In the third,
    // -3 + 3 is 0 and the row disappears.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t a = w.Carry(c.kind1, c.level1, c.pote1, c.weapon1);
        const uint32_t b = w.Carry(c.kind2, c.level2, c.pote2);
        // PutItem answers with the number of filled slots, so 1 and then 2 confirm that the first
        // item is the main one and the second the material.
        ASSERT_EQ(w.craft->PutItem(w.Have(a)), 1);
        ASSERT_EQ(w.craft->PutItem(w.Have(b)), 2);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            // Rows past the expected ones must be blank and not merely ignored. That is how text
            // left over from a longer earlier pair would show up.
            const bool filled = i < static_cast<int>(c.rows.size());
            EXPECT_EQ(Row(i, "Label"), filled ? c.rows[static_cast<size_t>(i)].first : "");
            EXPECT_EQ(Row(i, "Text_value"), filled ? c.rows[static_cast<size_t>(i)].second : "");
        }
        ASSERT_TRUE(w.craft->GetPreMargeItemInfo());
        EXPECT_EQ(w.craft->GetPreMargeItemInfo()->m_level, c.level);
        // Each slot lists its own item's potentials and level.
        Item first = *w.Have(a);
        EXPECT_EQ(layer->m_potentialText[0]->text, first.GetPotentialText(true, false));
        EXPECT_EQ(layer->m_levelText[0]->text, "Lv." + std::to_string(c.level1));
        EXPECT_EQ(layer->m_levelText[1]->text, "Lv." + std::to_string(c.level2));
        EXPECT_TRUE(layer->m_upexpText->activeSelf());
        EXPECT_EQ(layer->m_margeLevelText->text, "Lv." + std::to_string(c.level)) << "the preview card";

        // The slots are emptied before the items are deleted below, so no slot is left holding the
        // id of a deleted item.
        Cancel();
        EXPECT_FALSE(w.craft->GetPreMargeItemInfo());
        EXPECT_FALSE(layer->m_upexpText->activeSelf());
        EXPECT_EQ(layer->m_margeLevelText->text, "");
        EXPECT_EQ(layer->m_levelText[0]->text, "");
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Row(i, "Text_value"), "") << "row " << i << " after the cancel";
        // Both items leave the list so that the next case starts with nothing carried over from
        // this one.
        w.items->DeleteHaveItem(a);
        w.items->DeleteHaveItem(b);
    }
}

TEST_F(CraftScreen, NoMoreRowsStayOnThanThePreviewsLevel) {
    auto on = [this] { return layer->CheckToggleOnCnt(); };
    // Without a preview nothing stays on.
    layer->m_toggle[0]->SetIsOn(true);
    // With no preview there is no level to allow a row, so even a single switch does not hold.
    EXPECT_EQ(on(), 0);

    const uint32_t a = w.Carry(T::STONE, 1, {2, 0, 0, 6, 0});
    const uint32_t b = w.Carry(T::BLANCH, 1, {0, 0, 3, 0, 4});
    w.craft->PutItem(w.Have(a));
    w.craft->PutItem(w.Have(b));
    // The limit for the rest of the test is min(1, 1) + 1 = 2.
    ASSERT_EQ(w.craft->GetPreMargeItemInfo()->m_level, 2);
    // The order matters: the first two switches use up the limit, so it is the third that gives
    // way and not an earlier one.
    layer->m_toggle[0]->SetIsOn(true);
    layer->m_toggle[1]->SetIsOn(true);
    layer->m_toggle[2]->SetIsOn(true);
    EXPECT_EQ(on(), 2);
    EXPECT_FALSE(layer->m_toggle[2]->isOn()) << "the third switches back off";
    EXPECT_EQ(layer->GetCheckedTogleIdx(), (std::vector<int>{0, 1}));
    // Opening switches every row off.
    layer->Open();
    EXPECT_EQ(on(), 0);
}

TEST_F(CraftScreen, PutAndMergeButtonsSwapWithTheSlots) {
    EXPECT_TRUE(Shown("MergeAllButton"));
    EXPECT_FALSE(Shown("MergeRouletteButton"));
    EXPECT_FALSE(Shown("MergeRandButton"));
    const uint32_t a = w.Carry(T::STONE, 1);
    const uint32_t b = w.Carry(T::STONE, 1);
    w.craft->PutItem(w.Have(a));
    // No frame has run since the put, so the button has to go within PutItem itself.
    EXPECT_FALSE(Shown("MergeAllButton")) << "gone with the first put";
    w.craft->PutItem(w.Have(b));
    // The other buttons are read only after half a second, which gives the swap time to finish.
    // The same wait follows the cancel below.
    w.host.StepSeconds(0.5f);
    EXPECT_TRUE(Shown("MergeRouletteButton"));
    EXPECT_TRUE(Shown("MergeRandButton"));
    EXPECT_FALSE(Shown("PutButton"));

    // Cancelling slot 1 leaves slot 0 filled, so the put button returns while one item still lies
    // on the board.
    layer->OnClick_cancelPut(1);
    w.host.StepSeconds(0.5f);
    EXPECT_FALSE(Shown("MergeRouletteButton"));
    EXPECT_FALSE(Shown("MergeRandButton"));
    EXPECT_TRUE(Shown("PutButton"));
    EXPECT_EQ(w.craft->putNum, 1);
    EXPECT_FALSE(Shown("MergeAllButton")) << "and it stays away";
    // An empty slot's cancel does nothing.
    layer->OnClick_cancelPut(1);
    EXPECT_EQ(w.craft->putNum, 1);
}

TEST_F(CraftScreen, SlidesInAndOutAndCloseWithResetEmptiesTheBoard) {
    engine::Transform* t = layer->transform();
    // Closing without a reset only slides the screen out. The object is switched off once the
    // slide is over, so it is checked after 0.7 s.
    layer->Close(false);
    w.host.StepSeconds(0.7f);
    EXPECT_FALSE(layer->gameObject()->activeSelf());
    EXPECT_FALSE(layer->m_isEnable);

    layer->Open();
    EXPECT_TRUE(layer->m_isEnable);
    // Open places the layer at its off-screen position at once, before any frame has run. The next
    // frame must then find it strictly between there and 0.
    EXPECT_FLOAT_EQ(t->localPosition().x, CraftLayer::OFFSCREEN_X);
    w.host.Step();
    EXPECT_GT(t->localPosition().x, CraftLayer::OFFSCREEN_X);
    EXPECT_LT(t->localPosition().x, 0.0f);
    // The frame before and these 0.2 s together pass the 0.25 s slide, so x must have landed
    // exactly on 0.
    w.host.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f) << "in after 0.25 s";

    const uint32_t a = w.Carry(T::STONE, 1);
    const uint32_t b = w.Carry(T::STONE, 1);
    w.craft->PutItem(w.Have(a));
    w.craft->PutItem(w.Have(b));
    // Closing with a reset works in two stages: m_isEnable drops immediately, but the object stays
    // active until the slide ends, between 0.4 s and 0.7 s after the call.
    layer->Close(true);
    EXPECT_FALSE(layer->m_isEnable) << "at once";
    w.host.StepSeconds(0.4f);
    EXPECT_TRUE(layer->gameObject()->activeSelf()) << "still sliding out";
    w.host.StepSeconds(0.3f);
    EXPECT_FALSE(layer->gameObject()->activeSelf());
    // The reset must reach both sides, the service's slot count and the screen's own slot flags
    // and texts.
    EXPECT_EQ(w.craft->putNum, 0);
    EXPECT_EQ(layer->GetSettedPosList(), (std::array<bool, 2>{false, false}));
    EXPECT_EQ(layer->m_levelText[0]->text, "");
    EXPECT_EQ(Row(0, "Text_value"), "");
}

} // namespace
