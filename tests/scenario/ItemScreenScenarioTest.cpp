// The item screen on the real main scene: carried items as cards, tapped by path to select them and
// to put them on the craft board; the pick-up card in the world; the next-day card of the sword.
#include <gtest/gtest.h>

#include "MainSceneRun.h"
#include "engine/scene/Transform.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/world/NextDayInfoLayer.h"
#include <iostream>

namespace {
using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;

const std::string kCards = "Canvas/ItemLayer/Panel/ItemScroll/Content/";

std::string CardButton(int _i) {
    return kCards + "Card" + std::to_string(_i) + "/Button";
}

// A holy sword carried and held, with the design's picture.
uint32_t HoldHolySword(GameCommonManager* _hub) {
    Item sword;
    sword.Setup(T::WEAPON, W::SWORD_HOLY_001);
    sword.m_holyResID = 12;
    sword.m_name = "ほしのつるぎ";
    sword.m_swordExplainText = "星の落ちた夜に生まれた";
    for (const auto& [key, value] : {std::pair{"power", 3}, {"attackSpeed", 6}, {"strong", 9}})
        sword.SetPotential(key, value);
    const Item* carried = _hub->m_itemManager->AddItemToHaveList(sword, false);
    const uint32_t id = carried->m_itemUniqID;
    _hub->m_itemManager->EquipWeapon(*carried);
    return id;
}

class ItemScreenScenario : public ::testing::Test {
protected:
    void SetUp() override {
        run.host.Step(2);
        ASSERT_TRUE(run.StartRunAndAnswerTutorial());
        run.host.StepSeconds(1.0f);
        hub = run.hub;
        items = hub->m_itemManager.Get();
        layer = hub->GetItemLayer();
    }
    ItemUIInfo* Card(int _i) const {
        engine::GameObject* obj = run.host.Find(kCards + "Card" + std::to_string(_i));
        return obj ? obj->GetComponent<ItemUIInfo>() : nullptr;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& _obj) {
        return _obj && _obj->activeInHierarchy();
    }

    MainSceneRun run;
    GameCommonManager* hub = nullptr;
    ItemManager* items = nullptr;
    ItemLayer* layer = nullptr;
};

TEST_F(ItemScreenScenario, CardsAreTappedToSelectAndThenToPutOnTheCraftBoard) {
    // A pick-up shows its card over the player for a moment.
    ASSERT_TRUE(run.PickUpStarter(T::STONE));
    engine::Ref<engine::GameObject> floating = run.host.Find("ItemNodeCanvas");
    ASSERT_TRUE(floating);
    run.host.StepSeconds(1.0f);
    EXPECT_FALSE(floating);

    ASSERT_TRUE(run.PickUpStarter(T::BLANCH));
    ASSERT_TRUE(run.PickUpStarter(T::HOME_MEATS));
    if (hub->IsGamePause()) {
        run.host.StepSeconds(0.5f);
        ASSERT_TRUE(run.host.Tap("Canvas/Tutorial_meat/OK"));
        run.host.StepSeconds(0.5f);
    }
    const uint32_t stone = items->GetItemByType(T::STONE)->m_itemUniqID;
    const uint32_t branch = items->GetItemByType(T::BLANCH)->m_itemUniqID;
    ASSERT_TRUE(items->GetItemByType(T::HOME_MEATS));
    const uint32_t sword = HoldHolySword(hub);

    run.OpenItemScreens();
    {
        auto* dim = run.host.Find("Canvas/ItemBlackBG");
        std::cerr << "DIM active " << dim->activeInHierarchy() << " alpha "
                  << dim->GetComponent<engine::ui::Image>()->color.a << "\n";
    }
    ASSERT_TRUE(layer->m_isEnable);
    // House meat never shows; the sword, a weapon, comes first.
    ASSERT_EQ(layer->GetItemNodeListCount(), 3);
    EXPECT_EQ(Card(0)->m_item.m_itemUniqID, sword);
    EXPECT_EQ(Card(1)->m_item.m_itemUniqID, stone);
    EXPECT_EQ(Card(2)->m_item.m_itemUniqID, branch);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(Card(i)->m_item.m_itemType, T::HOME_MEATS);
    // The equipped sword is marked, with its score and picture.
    EXPECT_TRUE(Shown(Card(0)->m_equipMark));
    EXPECT_FALSE(Shown(Card(1)->m_equipMark));
    EXPECT_EQ(Card(0)->m_weaponTotalScore->text, "9");
    EXPECT_EQ(Card(0)->m_image->sprite, GameUtility::imageCache.at(12));
    // The item added last (the sword) is the one selected on opening.
    EXPECT_EQ(layer->m_selectItem.m_itemUniqID, sword);
    EXPECT_EQ(hub->m_craftManager->m_margedItemId, 0u);
    EXPECT_EQ(layer->m_nameText->text, "ほしのつるぎ");
    EXPECT_EQ(layer->m_explainText->text, "星の落ちた夜に生まれた");
    EXPECT_EQ(layer->m_potentialText->text, "攻撃力 3 \n攻撃速度 6 ×1.5\n耐久力 9\n");
    EXPECT_FALSE(layer->m_equipButton->gameObject()->activeSelf()) << "it is already held";

    // One tap selects the stone.
    ASSERT_TRUE(run.host.Tap(CardButton(1)));
    run.host.StepSeconds(0.3f);
    EXPECT_EQ(layer->m_selectItem.m_itemUniqID, stone);
    EXPECT_TRUE(Shown(Card(1)->m_selectedMark));
    EXPECT_FALSE(Shown(Card(0)->m_selectedMark));
    EXPECT_EQ(layer->m_nameText->text, "石ころ");
    EXPECT_EQ(layer->m_explainText->text, "ただの石ころだけど加工したら何かにできそう");
    EXPECT_FALSE(hub->m_craftManager->GetMargeItemList()[0]) << "a first tap only selects";

    // A second tap puts it on the board: slot 1's mark on its card.
    ASSERT_TRUE(run.host.Tap(CardButton(1)));
    run.host.Step();
    EXPECT_EQ(hub->m_craftManager->GetMargeItemList()[0], stone);
    EXPECT_TRUE(Shown(Card(1)->m_selectMark1));
    EXPECT_EQ(layer->m_selectItem.m_itemUniqID, stone) << "still the selected card";

    ASSERT_TRUE(run.host.Tap(CardButton(2)));
    run.host.Step();
    ASSERT_TRUE(run.host.Tap(CardButton(2)));
    run.host.Step();
    EXPECT_EQ(hub->m_craftManager->GetMargeItemList()[1], branch);
    EXPECT_TRUE(Shown(Card(2)->m_selectMark2));
    EXPECT_FALSE(Shown(Card(2)->m_selectMark1));

    // Closed without emptying the board and opened again: the cards are new, the first is selected
    // and the board's marks are back on their cards.
    engine::Ref<engine::GameObject> oldCard = Card(0)->gameObject();
    hub->CloseItemLayer(true);
    EXPECT_FALSE(layer->m_isEnable);
    EXPECT_EQ(layer->GetItemNodeListCount(), 0);
    run.host.StepSeconds(0.8f);
    EXPECT_FALSE(oldCard);
    EXPECT_FALSE(hub->GetItemLayer()->gameObject()->activeSelf());
    run.OpenItemScreens();
    EXPECT_EQ(layer->m_selectItem.m_itemUniqID, sword);
    EXPECT_TRUE(Shown(Card(1)->m_selectMark1));
    EXPECT_TRUE(Shown(Card(2)->m_selectMark2));
}

TEST_F(ItemScreenScenario, TheEquipButtonOffersOnlyAWeaponNotHeld) {
    HoldHolySword(hub);
    Item spear;
    spear.Setup(T::WEAPON, W::SPEAR_001);
    items->AddItemToHaveList(spear, false);
    Item wara;
    wara.Setup(T::WARA, W::NONE);
    items->AddItemToHaveList(wara, false);
    run.OpenItemScreens();
    ASSERT_EQ(layer->GetItemNodeListCount(), 3);
    struct Case {
        const char* name;
        int card;
        bool offered;
    };
    const Case cases[] = {
        {.name = "spear", .card = 1, .offered = true},
        {.name = "straw", .card = 2, .offered = false},
        {.name = "held sword", .card = 0, .offered = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run.host.Tap(CardButton(c.card)));
        run.host.StepSeconds(0.4f);
        EXPECT_EQ(layer->m_equipButton->gameObject()->activeSelf(), c.offered);
    }
}

TEST_F(ItemScreenScenario, TheNextDayCardShowsTheHeldSwordAndRefreshesItsHolyIndex) {
    HoldHolySword(hub);
    Item* held = items->GetPlayerEquipItem();
    ASSERT_TRUE(held);
    // An index left from before the sword's potentials changed.
    held->m_holySaveIdx = -1;
    NextDayInfoLayer* screen = hub->m_nextDayInfoLayer.Get();
    screen->ShowLayer();
    run.host.Step();
    EXPECT_EQ(items->GetPlayerEquipItem()->m_holySaveIdx, Item::POS_ATTACK_SPEED) << "on the held record";
    ItemUIInfo* card = screen->m_itemUIInfo.Get();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->m_objects[0]->activeSelf());
    EXPECT_EQ(card->m_itemNameText->text, "ほしのつるぎ");
    EXPECT_EQ(card->m_lvText->text, "Lv.0");
    EXPECT_EQ(card->m_weaponTotalScore->text, "9");
    EXPECT_EQ(card->m_potentialText->text, "攻撃力 3 \n攻撃速度 6 \n耐久力 9\n");
    // The x1.5 mark beside the second listed row, the holy title, the glow and the legend.
    for (size_t i = 0; i < card->m_holyRateMark.size(); ++i)
        EXPECT_EQ(card->m_holyRateMark[i]->activeSelf(), i == 1) << i;
    EXPECT_TRUE(card->m_holyTitleMark->activeSelf());
    EXPECT_TRUE(card->m_particle->activeSelf());
    EXPECT_TRUE(card->m_image->gameObject()->activeSelf());
    EXPECT_EQ(card->m_image->sprite, GameUtility::imageCache.at(12));
    EXPECT_EQ(screen->m_swordExplainText->text, "星の落ちた夜に生まれた");
}

TEST(ItemScreenStatics, StartCleanWithEveryMainScene) {
    {
        MainSceneRun run;
        run.host.Step(2);
        ItemLayer::m_is_btn_down = {true, true};
        GameUtility::imageCache[3] = std::make_shared<engine::Texture>(4, 4);
    }
    MainSceneRun next;
    EXPECT_EQ(ItemLayer::m_is_btn_down, (std::array<bool, 2>{false, false}));
    EXPECT_TRUE(GameUtility::imageCache.empty());
}

} // namespace
