// The craft screen on the real main scene, by taps on its buttons and the item screen's cards: two
// items on the board, the preview rows, a random merge and a roulette merge with their result cards,
// and the screens back afterwards; the one-hit roulette over the equipped weapon.
#include <gtest/gtest.h>

#include <string>

#include "MainSceneRun.h"
#include "game/core/records/Weapon.h"
#include "game/items/CraftLayer.h"
#include "game/items/CraftManager.h"
#include "game/items/HighAndLowLayer.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemManager.h"

namespace {
using T = Item::TYPE_ITEM;

constexpr const char* kBoard = "Canvas/CraftLayer/Board/";
const std::string kCards = "Canvas/ItemLayer/Panel/ItemScroll/Content/";
constexpr const char* kCard = "Canvas/ItemInfo_complete";
constexpr const char* kClose = "Canvas/ItemInfo_complete/CloseButton";
constexpr const char* kTap = "Canvas/ItemInfo_complete/Roulette/TapArea/TapButton";

class CraftScreenScenario : public ::testing::Test {
protected:
    void SetUp() override {
        run.host.Step(2);
        ASSERT_TRUE(run.StartRunAndAnswerTutorial());
        run.host.StepSeconds(1.0f);
        hub = run.hub;
        items = hub->m_itemManager.Get();
        craft = hub->m_craftManager.Get();
        layer = hub->GetCraftLayer();
    }

    // A carried item without colour, so no colour bonus blurs the sums.
    uint32_t Carry(T _type, int _level, std::array<int, 5> _pote) {
        Item item;
        item.Setup(_type, Item::TYPE_WEAPON::NONE);
        item.m_level = _level;
        for (int i = 0; i < Item::POTENTIAL_NUM; ++i)
            item.SetPotential(Item::POTENTIAL_KEYS[static_cast<size_t>(i)], _pote[static_cast<size_t>(i)]);
        item.m_itemSpecialInfoOne = Item::ColorSet(Weapon::COLOR::NONE, 0);
        return items->AddItemToHaveList(item, false)->m_itemUniqID;
    }
    // The item screen's card _card onto the board: a tap selects it (or puts it when it was the
    // selected one); the board's put button then puts the selected card.
    void PutCard(int _card) {
        const int before = craft->putNum;
        ASSERT_TRUE(run.host.Tap(kCards + "Card" + std::to_string(_card) + "/Button"));
        run.host.StepSeconds(0.3f);
        if (craft->putNum == before) {
            ASSERT_TRUE(run.host.Tap(kBoard + std::string("PutButton")));
            run.host.StepSeconds(0.3f);
        }
        ASSERT_EQ(craft->putNum, before + 1);
    }
    void Put(int _card1, int _card2) {
        ASSERT_NO_FATAL_FAILURE(PutCard(_card1));
        ASSERT_NO_FATAL_FAILURE(PutCard(_card2));
        run.host.StepSeconds(0.3f);
    }
    std::string Text(const std::string& _path) const {
        engine::GameObject* obj = run.host.Find(_path);
        auto* text = obj ? obj->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    bool Shown(const std::string& _path) const {
        engine::GameObject* obj = run.host.Find(_path);
        return obj && obj->activeInHierarchy();
    }
    // The card's button once it shows and the card has popped in to its size (a tap during the pop
    // lands where the button was a frame before).
    bool Settled(const char* _button) const {
        engine::GameObject* card = run.host.Find(kCard);
        return Shown(_button) && card && card->transform()->localScale().x == 1.0f;
    }
    // The result card's OK, then the end of the craft.
    void CloseCard() {
        ASSERT_TRUE(run.host.RunUntil([this] { return Settled(kClose); }, 200)) << "the result card waits";
        EXPECT_FALSE(layer->m_isEnable) << "the screens are away while the card shows";
        ASSERT_TRUE(run.host.Tap(kClose));
        ASSERT_TRUE(run.host.RunUntil([this] { return !craft->IsCrafting(); }, 100));
        run.host.StepSeconds(0.5f);
    }

    MainSceneRun run;
    GameCommonManager* hub = nullptr;
    ItemManager* items = nullptr;
    CraftManager* craft = nullptr;
    CraftLayer* layer = nullptr;
};

TEST_F(CraftScreenScenario, RandomMergeByTapsGivesTheResultAndOpensTheScreensAgain) {
    const uint32_t stone = Carry(T::STONE, 1, {2, 0, 0, 6, 0});
    const uint32_t branch = Carry(T::BLANCH, 1, {0, 0, 3, 0, 4});
    run.OpenItemScreens();
    ASSERT_TRUE(Shown(kBoard + std::string("MergeAllButton")));
    // The cards in list order: the stone, then the branch.
    Put(0, 1);
    EXPECT_EQ(craft->m_margeItems[0], stone);
    EXPECT_EQ(craft->m_margeItems[1], branch);

    EXPECT_EQ(Text(kBoard + std::string("Row0/Label")), "攻撃範囲");
    EXPECT_EQ(Text(kBoard + std::string("Row0/Text_value")), "3(+3)");
    EXPECT_EQ(Text(kBoard + std::string("Row1/Label")), "ノックバック");
    EXPECT_EQ(Text(kBoard + std::string("Row1/Text_value")), "4(+4)");
    EXPECT_EQ(Text(kBoard + std::string("Row2/Text_value")), "");
    EXPECT_EQ(Text(kBoard + std::string("Slot1/Text_level")), "Lv.1");
    EXPECT_FALSE(Shown(kBoard + std::string("PutButton")));

    ASSERT_TRUE(run.host.Tap(kBoard + std::string("MergeRandButton")));
    CloseCard();
    EXPECT_FALSE(run.host.Find(kCard)) << "the card is gone";

    // A spear under the stone's id, in the hand; the inputs are gone.
    ASSERT_EQ(items->GetHaveItemList().size(), 1u);
    const Item& spear = items->GetHaveItemList().front();
    EXPECT_EQ(spear.m_itemUniqID, stone);
    EXPECT_EQ(spear.m_weaponType, Item::TYPE_WEAPON::SPEAR_001);
    EXPECT_EQ(spear.m_level, 2);
    EXPECT_EQ(spear.GetPotential("power"), 2);
    EXPECT_EQ(spear.GetPotential("strong"), 6);
    EXPECT_GE(spear.GetPotential("attackRange") + spear.GetPotential("nockBack"), 3)
        << "two hits of the branch";
    ASSERT_TRUE(items->GetPlayerEquipItem());
    EXPECT_EQ(items->GetPlayerEquipItem()->m_itemUniqID, stone);

    // The screens are back, the item screen on the result's card, the board empty: no preview of the
    // last pair.
    EXPECT_TRUE(hub->GetItemLayer()->m_isEnable);
    EXPECT_EQ(hub->GetItemLayer()->m_selectItem.m_itemUniqID, stone);
    EXPECT_TRUE(Shown(kCards + "Card0"));
    EXPECT_FALSE(run.host.Find(kCards + "Card1")) << "one card: the spear";
    EXPECT_TRUE(layer->m_isEnable);
    EXPECT_TRUE(Shown("Canvas/CraftLayer"));
    EXPECT_EQ(craft->putNum, 0);
    EXPECT_FALSE(craft->GetPreMargeItemInfo());
    EXPECT_EQ(Text(kBoard + std::string("Row0/Text_value")), "");
    EXPECT_EQ(Text(kBoard + std::string("Slot1/Text_level")), "");
    EXPECT_FALSE(Shown(kBoard + std::string("UpExp")));
    EXPECT_FALSE(Shown(kBoard + std::string("MergeRandButton")));
}

TEST_F(CraftScreenScenario, RouletteMergeTakesTheRowsTheTapsStrike) {
    // One row of 7 points and two hits: 5, then the 2 left, whatever the highlight's timing.
    const uint32_t a = Carry(T::STONE, 1, {1, 0, 0, 5, 0});
    const uint32_t b = Carry(T::STONE, 1, {7, 0, 0, 0, 0});
    run.OpenItemScreens();
    Put(0, 1);
    EXPECT_EQ(craft->m_margeItems[0], a);
    // The second slot's cancel empties it and the preview; the card goes on again.
    ASSERT_TRUE(run.host.Tap(kBoard + std::string("CancelButton2")));
    run.host.StepSeconds(0.3f);
    EXPECT_EQ(craft->putNum, 1);
    EXPECT_EQ(Text(kBoard + std::string("Row0/Text_value")), "");
    EXPECT_EQ(Text(kBoard + std::string("Preview/Text_level")), "");
    EXPECT_TRUE(Shown(kBoard + std::string("PutButton")));
    ASSERT_NO_FATAL_FAILURE(PutCard(1));
    run.host.StepSeconds(0.3f);
    EXPECT_EQ(craft->m_margeItems[1], b);
    EXPECT_EQ(Text(kBoard + std::string("Row0/Text_value")), "8(+7)");

    ASSERT_TRUE(run.host.Tap(kBoard + std::string("MergeRouletteButton")));
    ASSERT_TRUE(run.host.RunUntil([this] { return Settled(kTap); }, 100)) << "the tap button pops in";
    EXPECT_EQ(Text(std::string(kCard) + "/Roulette/RowLabels"), "攻撃力\n");
    int taps = 0;
    while (Text(std::string(kCard) + "/Roulette/TapArea/RemainText") != "0" && taps < 10) {
        run.host.StepSeconds(0.2f);
        ASSERT_TRUE(run.host.Tap(kTap));
        ++taps;
    }
    EXPECT_EQ(taps, 2) << "as many hits as the result's level";
    EXPECT_EQ(Text(std::string(kCard) + "/Roulette/RowPoints"), "0\n");
    EXPECT_EQ(Text(std::string(kCard) + "/Roulette/GainPlate/GainPoints"), "7\n");
    CloseCard();

    ASSERT_EQ(items->GetHaveItemList().size(), 1u);
    const Item& block = items->GetHaveItemList().front();
    EXPECT_EQ(block.m_itemUniqID, a);
    EXPECT_EQ(block.m_itemType, T::STONE_BLOCK);
    EXPECT_EQ(block.GetPotential("power"), 8);
    EXPECT_EQ(block.GetPotential("strong"), 5);
    EXPECT_TRUE(layer->m_isEnable);
}

TEST_F(CraftScreenScenario, OneHitRouletteOverTheEquippedWeaponChangesNothing) {
    Item spear;
    spear.Setup(T::WEAPON, Item::TYPE_WEAPON::SPEAR_001);
    for (const auto& [key, value] : {std::pair{"power", 6}, {"strong", 8}})
        spear.SetPotential(key, value);
    const uint32_t id = items->AddItemToHaveList(spear, false)->m_itemUniqID;
    items->EquipWeapon(*items->SearchHaveItem(id));
    run.host.Step();

    HighAndLowLayer* roulette = hub->m_highAndLowLayer.Get();
    ASSERT_TRUE(roulette);
    roulette->gameObject()->SetActive(true);
    roulette->Show();
    ASSERT_TRUE(run.host.RunUntil([this] { return Settled(kTap); }, 100));
    // All five potentials are rows, zeros included.
    EXPECT_EQ(Text(std::string(kCard) + "/Roulette/RowLabels"),
              "攻撃力\n攻撃速度\n攻撃範囲\n耐久力\nノックバック\n");
    EXPECT_EQ(Text(std::string(kCard) + "/Roulette/TapArea/RemainText"), "1");
    ASSERT_TRUE(run.host.Tap(kTap));
    ASSERT_TRUE(run.host.RunUntil([roulette] { return !roulette->IsShowing(); }, 100));
    run.host.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(kTap)) << "the buttons go";
    EXPECT_TRUE(Shown(kCard)) << "the card stays";
    const Item* held = items->GetPlayerEquipItem();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->GetPotential("power"), 6);
    EXPECT_EQ(held->GetPotential("strong"), 8);
}

} // namespace
