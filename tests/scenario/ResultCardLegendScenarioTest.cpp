// A new holy sword named and given a legend from its result card, on the real main scene: planted at
// a pedestal, the craft screen's legend button shows the sword's card, the card's random-name button
// renames it, its legend button opens the word game, and the finished legend appears on the card's
// stone board and stays with the sword under its new name.
#include <gtest/gtest.h>

#include "SwordScreensRun.h"
#include "game/core/base/HubLinks.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/items/CraftLayer.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemLayer.h"

namespace {

using Key = SaveLoad::WEAPON_STR_KEY;
constexpr const char* kCard = "Canvas/ItemInfo_complete/";

TEST(ResultCardLegendScenario, RenamedOnTheCardAndCarvedOnItsStoneBoard) {
    SwordScreensRun r;
    ASSERT_TRUE(r.started);
    GameCommonManager* hub = r.hub;
    SwordStone* stone = r.Pedestal();
    ASSERT_TRUE(stone);
    const uint32_t sword = r.HoldHolySword(12, "名もなき剣", {8, 3, 2, 10, 1});
    ASSERT_TRUE(r.StandBy(stone));
    ASSERT_TRUE(r.run.host.Tap(SwordScreensRun::kSwordIn));
    ASSERT_TRUE(r.run.host.RunUntil([&] { return hub->GetItemLayer()->m_isEnable; }, 100));
    r.AnswerItemTutorials();
    r.run.host.StepSeconds(0.5f);
    ASSERT_EQ(hub->GetItemLayer()->m_selectItem.m_itemUniqID, sword);

    // The craft screen's legend button: the sword's card, with its rename and legend buttons.
    ASSERT_TRUE(r.run.host.Tap("Canvas/CraftLayer/Board/ExplainButton"));
    ASSERT_TRUE(
        r.run.host.RunUntil([&] { return r.run.host.Find(std::string(kCard) + "LegendButton"); }, 40));
    r.run.host.StepSeconds(0.8f);
    ItemUIInfo* card = r.run.host.Find("Canvas/ItemInfo_complete")->GetComponent<ItemUIInfo>();
    ASSERT_TRUE(r.run.host.Tap(std::string(kCard) + "RandomNameButton"));
    const std::string name = card->m_itemNameText->ShownText();
    ASSERT_NE(name, "名もなき剣");

    ASSERT_TRUE(r.run.host.Tap(std::string(kCard) + "LegendButton"));
    r.run.host.StepSeconds(0.3f);
    ASSERT_TRUE(r.run.host.Tap("Canvas/GeneralPopup/OK"));
    r.run.host.StepSeconds(0.5f);
    WordCreateLayer* words = r.Words();
    ASSERT_EQ(words->m_state, BaseLayer::STATE_LAYER::SHOW);
    EXPECT_EQ(hub->m_craftManager->m_nowPopupItemUIInfo.Get(), card);
    std::vector<const WordObj*> used;
    std::vector<std::string> placed;
    for (int slot : {0, 1, 2}) {
        WordObj* tile = r.FreeTile(used);
        ASSERT_TRUE(tile);
        used.push_back(tile);
        placed.push_back(tile->Word());
        r.DragToSlot(tile, slot);
    }
    ASSERT_TRUE(r.FinishWordGame());
    r.run.host.Step();
    const std::string legend = placed[0] + " " + placed[1] + " " + placed[2] + "      ";
    EXPECT_EQ(words->compTextSb, legend);

    // Kept on the sword and in the registry under the name given on the card.
    const Item* carried = hub->m_itemManager->SearchHaveItem(sword);
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->m_swordExplainText, legend);
    int id = -1;
    ASSERT_TRUE(SaveLoad::SearchWeaponID(id, *carried, ""));
    EXPECT_EQ(SaveLoad::GetWeaponInfo(id, Key::SWORD_EXPLAIN_TEXT), legend);
    EXPECT_EQ(SaveLoad::GetWeaponInfo(id, Key::NAME), name) << "the rename goes with the legend";

    // The card's stone board shows the words two at a time.
    engine::GameObject* board = r.run.host.Find(std::string(kCard) + "StoneBoard");
    ASSERT_TRUE(board && board->activeInHierarchy());
    auto* text = r.run.host.Find(std::string(kCard) + "StoneBoard/Text")->GetComponent<engine::ui::Text>();
    r.run.host.StepSeconds(1.1f);
    EXPECT_EQ(text->ShownText(), placed[0] + placed[1]);
    r.run.host.StepSeconds(0.4f);
    EXPECT_EQ(text->ShownText(), placed[0] + placed[1] + placed[2]);

    ASSERT_TRUE(r.run.host.Tap(std::string(kCard) + "CloseButton"));
    r.run.host.StepSeconds(0.5f);
    carried = hub->m_itemManager->SearchHaveItem(sword);
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->m_name, name);
    EXPECT_EQ(SaveLoad::GetWeaponInfo(id, Key::NAME), name);
    EXPECT_EQ(SaveLoad::GetWeaponInfo(id, Key::SWORD_EXPLAIN_TEXT), legend);
}

// Names and legends are the player's own (or come from the save file): every label that reads tags
// shows them as typed.
TEST(PlayerTextScenario, NamesAndLegendsShowAsTypedInEveryRichLabel) {
    const std::string name = "<color=red>赤</color>&";
    const std::string legend = "<size=80>大</size> の 剣";
    SwordScreensRun r;
    ASSERT_TRUE(r.started);
    GameCommonManager* hub = r.hub;
    Item sword = MakeHolySword(40, name, {5, 5, 5, 5, 5}, 8800);
    sword.m_swordExplainText = legend;

    struct Case {
        const char* name;
        std::function<engine::ui::Text*()> show;
        std::string shown;
    };
    const Case cases[] = {
        {.name = "island panel",
         .show =
             [&] {
                 const Item* held = hub->m_itemManager->AddItemToHaveList(sword, false);
                 hub->m_itemManager->EquipWeapon(*held);
                 hub->m_islandManager->UpdateHolySwordInfoUI();
                 return hub->m_islandManager->m_islandSwrodNameText.Get();
             },
         .shown = name},
        {.name = "craft screen's legend",
         .show =
             [&] {
                 hub->GetCraftLayer()->ShowItemDetail(sword);
                 return hub->GetCraftLayer()->m_explainText.Get();
             },
         .shown = legend},
        {.name = "worn copy's notice",
         .show =
             [&] {
                 SwordStone* stone = r.Pedestal();
                 stone->SetSword(sword);
                 stone->PorottoSword(true, false);
                 r.run.host.StepSeconds(0.8f);
                 return HubLinks::FlavorText();
             },
         .shown = "古びた[" + name + "]を手に入れた"},
        {.name = "result card's stone board",
         .show =
             [&] {
                 auto tmpl = engine::Templates::Find("Prefab/UI/ItemInfo_complete");
                 engine::GameObject* obj = engine::Instantiate(*tmpl, hub->m_mainCanvas->transform());
                 hub->m_craftManager->m_nowPopupItemUIInfo = obj->GetComponent<ItemUIInfo>();
                 hub->m_craftManager->ShowExplainStoneBord(legend);
                 r.run.host.StepSeconds(1.1f);
                 return r.run.host.Find("Canvas/ItemInfo_complete/StoneBoard/Text")
                     ->GetComponent<engine::ui::Text>();
             },
         .shown = "<size=80>大</size>の"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ui::Text* text = c.show();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->ShownText(), c.shown);
    }
}

} // namespace
