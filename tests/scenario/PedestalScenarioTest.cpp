// Item islands' pedestals on the real main scene: planting by the panel's plant-sword button with a
// holy sword or a spear in hand, into an empty stone or one holding a saved sword; the fall into the
// stone, the worn copy of a sword that stood there, and the pull-out that the item screen's close
// button brings.
#include <gtest/gtest.h>

#include <memory>

#include "SwordScreensRun.h"
#include "game/core/base/HubLinks.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemLayer.h"
#include "game/screens/Network.h"
#include "game/world/IslandInfo.h"

namespace {

// What the player carries to the stone. A holy sword leaves the hand and is planted; a spear stays
// in the hand.
enum class Hand { HOLY, SPEAR };
// A stone can be empty in two ways, and planting has to cope with both: a record holding an item
// with design 0, or a record whose sword pointer is null.
enum class Stone { EMPTY_RECORD, NO_SWORD, SAVED };

// The two designs must differ: models are found by a name built from the design, and the
// popped-out copy is picked from the carried items by its design.
constexpr int kHeldDesign = 12;
constexpr int kSavedDesign = 40;
constexpr uint32_t kSavedID = 7777;

// Returns the first match in list order, or null when nothing matches.
const Item* Carried(GameCommonManager* _hub, const std::function<bool(const Item&)>& _match) {
    for (const Item& item : _hub->m_itemManager->GetHaveItemList())
        if (_match(item)) return &item;
    return nullptr;
}

std::string ModelName(int _design) {
    return "Sword_016 (" + std::to_string(_design) + ")";
}

// The sword model of that design among the pedestal's children.
engine::GameObject* ModelIn(SwordStone* _stone, int _design) {
    // Looks at direct children and not at m_swordObj, so it also finds a model that is falling in
    // or popping out beside the standing one.
    for (engine::GameObject* child : _stone->gameObject()->ChildObjects())
        if (child->name == ModelName(_design)) return child;
    return nullptr;
}

// The two empty kinds are written straight into the record, while the saved sword goes through
// SetSword, which also sets up the stone's model and labels.
void PrepareStone(SwordStone* _stone, Stone _kind) {
    IslandInfo* record = _stone->Record();
    switch (_kind) {
    case Stone::EMPTY_RECORD: {
        // What an island gets when the saved list has no sword for it.
        Item none;
        none.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_HOLY_001);
        // Design 0 means no sword although the pointer is set. Code that tests the pointer alone
        // would take this record for a filled one.
        none.m_holyResID = 0;
        record->m_holySword = std::make_shared<Item>(none);
        break;
    }
    case Stone::NO_SWORD:
        record->m_holySword.reset();
        break;
    case Stone::SAVED:
        _stone->SetSword(MakeHolySword(kSavedDesign, "あかつき", {12, 1, 0, 10, 5}, kSavedID));
        break;
    }
}

TEST(PedestalScenario, PlantingAndPullingOutWithAndWithoutASword) {
    struct Case {
        const char* name;
        Hand hand;
        Stone stone;
        float screensAfter; // seconds from the tap to the screens
        bool worn;          // a sword stood there and popped out
    };
    // Cases that leave out .worn get false. The waits add up: 1.5 s for the old sword to pop out
    // and 1.4 s for the new one to go in make the 2.9 s of the third case.
    const Case cases[] = {
        {.name = "holy sword, empty stone",
         .hand = Hand::HOLY,
         .stone = Stone::EMPTY_RECORD,
         .screensAfter = 1.4f},
        {.name = "holy sword, record without a sword",
         .hand = Hand::HOLY,
         .stone = Stone::NO_SWORD,
         .screensAfter = 1.4f},
        {.name = "holy sword, saved sword in the stone",
         .hand = Hand::HOLY,
         .stone = Stone::SAVED,
         .screensAfter = 2.9f,
         .worn = true},
        {.name = "spear, saved sword in the stone",
         .hand = Hand::SPEAR,
         .stone = Stone::SAVED,
         .screensAfter = 1.5f,
         .worn = true},
        {.name = "spear, empty stone",
         .hand = Hand::SPEAR,
         .stone = Stone::EMPTY_RECORD,
         .screensAfter = 0.0f},
        {.name = "spear, record without a sword",
         .hand = Hand::SPEAR,
         .stone = Stone::NO_SWORD,
         .screensAfter = 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for every case, since planting changes the record, the carried items and the
        // hand.
        SwordScreensRun r;
        ASSERT_TRUE(r.started);
        GameCommonManager* hub = r.hub;
        SwordStone* stone = r.Pedestal();
        ASSERT_TRUE(stone) << "the day's layout has an item island";
        PrepareStone(stone, c.stone);
        r.run.host.StepSeconds(0.3f);
        const bool holy = c.hand == Hand::HOLY;
        // The id is kept because the same sword is followed by it from the hand into the record
        // and back to the hand.
        const uint32_t held =
            holy ? r.HoldHolySword(kHeldDesign, "ほしのつるぎ", {8, 3, 2, 10, 1}) : r.HoldSpear();
        ASSERT_TRUE(r.StandBy(stone));
        const glm::vec3 rest = stone->m_defaultSwordPos();

        ASSERT_TRUE(r.run.host.Tap(SwordScreensRun::kSwordIn));
        // Read after Tap returns, so frames that the tap itself may step are not counted. The 0.16
        // s tolerance below has to cover them.
        const float tapped = r.run.Now();
        EXPECT_TRUE(hub->IsGamePause());
        EXPECT_TRUE(hub->m_islandManager->m_isHolyCraftMode);
        EXPECT_EQ(hub->GetPlayer()->IsEquipWeapon(), !holy) << "a holy sword leaves the hand";
        // The flag goes false while the holy sword is out of the hand and is true again once the
        // close has brought it back. With a spear it stays true.
        EXPECT_EQ(SwordStone::s_reEquip, !holy);
        if (holy) {
            // It falls from 10 above into the stone in 0.2 s.
            engine::Ref<engine::GameObject> falling = ModelIn(stone, kHeldDesign);
            ASSERT_TRUE(falling);
            // The bound is 3 and not the full 10 because the sword may already have fallen some
            // way by the time it is looked at.
            EXPECT_GT(falling->transform()->position().y, rest.y + 3.0f);
            r.run.host.StepSeconds(0.25f);
            EXPECT_NEAR(glm::distance(falling->transform()->position(), rest), 0.0f, 0.01f);
            // This is about 0.65 s after the tap. With a saved sword the screens are still more
            // than 2 s away, yet the label must already show the new score.
            r.run.host.StepSeconds(0.4f);
            EXPECT_EQ(stone->m_totalScoreText->text, "14")
                << "the new sword's score, the old one popping out or not";
        }

        // The 100 is a limit in frames; the time actually taken is checked on the next line.
        ASSERT_TRUE(r.run.host.RunUntil([&] { return hub->GetItemLayer()->m_isEnable; }, 100));
        EXPECT_NEAR(r.run.Now() - tapped, c.screensAfter, 0.16f) << "the screens open for strengthening";
        EXPECT_FALSE(stone->IsShowSwordItemLayer());
        IslandInfo* record = stone->Record();
        if (holy) {
            ASSERT_TRUE(stone->m_swordObj);
            EXPECT_EQ(stone->m_swordObj->name, ModelName(kHeldDesign));
            ASSERT_TRUE(record->m_holySword);
            EXPECT_EQ(record->m_holySword->m_itemUniqID, held) << "the record keeps the sword's own id";
            EXPECT_EQ(record->m_islandMasterName, Network::s_userName);
            EXPECT_EQ(stone->m_totalScoreText->text, "14");
        } else if (c.stone == Stone::SAVED) {
            // An empty stone has nothing to lose to a spear, so that pairing is not checked here.
            EXPECT_FALSE(record->m_holySword) << "the old sword left the record";
        }
        if (!holy && c.worn) {
            EXPECT_EQ(stone->m_totalScoreText->text, "0") << "the stone is left empty";
        }
        // A saved sword comes out as a worn copy: design and name carry over, the id is new and
        // "strong" is set to a fixed value.
        const Item* worn = Carried(hub, [](const Item& _i) { return _i.m_holyResID == kSavedDesign; });
        EXPECT_EQ(worn != nullptr, c.worn);
        if (worn) {
            EXPECT_EQ(worn->GetPotential("strong"), CraftManager::ANCIENT_STRONG);
            EXPECT_EQ(worn->m_name, "あかつき");
            EXPECT_NE(worn->m_itemUniqID, kSavedID) << "a fresh id";
            EXPECT_EQ(HubLinks::FlavorText()->text, "古びた[あかつき]を手に入れた");
            EXPECT_FALSE(ModelIn(stone, kSavedDesign)) << "its model flew out and went";
        }

        r.AnswerItemTutorials();
        // Closing the screen is what pulls the planted sword out, so every check from here on
        // describes the stone after that.
        ASSERT_TRUE(r.CloseItemScreen());
        EXPECT_FALSE(hub->m_islandManager->m_isHolyCraftMode);
        EXPECT_FALSE(hub->IsGamePause());
        // Accepts both forms of empty, a null pointer or an item with design 0.
        EXPECT_FALSE(record->m_holySword && record->m_holySword->m_holyResID > 0) << "the stone is empty";
        EXPECT_FALSE(stone->m_swordObj && stone->m_swordObj->name == ModelName(kHeldDesign));
        EXPECT_EQ(stone->m_swordExplainText->text, "");
        EXPECT_EQ(stone->m_totalScoreText->text, "0");
        if (holy) {
            EXPECT_EQ(hub->m_islandManager->m_islandSwrodNameText->text, "ほしのつるぎ")
                << "the panel shows the sword back in the hand";
        }
        const Item* inHand = hub->m_itemManager->GetPlayerEquipItem();
        ASSERT_TRUE(inHand) << "the hand holds the sword again, or still the spear";
        // The same id shows that the planted sword itself came back, not a copy like the worn one.
        EXPECT_EQ(inHand->m_itemUniqID, held);
        EXPECT_TRUE(hub->GetPlayer()->IsEquipWeapon());
        EXPECT_TRUE(SwordStone::s_reEquip);
    }
}

TEST(PedestalScenario, APlantedSwordMergedAwayIsNotLookedForAtTheClose) {
    SwordScreensRun r;
    ASSERT_TRUE(r.started);
    SwordStone* stone = r.Pedestal();
    ASSERT_TRUE(stone);
    PrepareStone(stone, Stone::EMPTY_RECORD);
    const uint32_t held = r.HoldHolySword(kHeldDesign, "ほしのつるぎ", {8, 3, 2, 10, 1});
    ASSERT_TRUE(r.StandBy(stone));
    ASSERT_TRUE(r.run.host.Tap(SwordScreensRun::kSwordIn));
    ASSERT_TRUE(r.run.host.RunUntil([&] { return r.hub->GetItemLayer()->m_isEnable; }, 100));
    // Put on the craft board as the second item, a sword is merged away with nothing left of it.
    r.hub->m_itemManager->DeleteHaveItem(held);
    r.AnswerItemTutorials();
    // The close must get through although the planted id is no longer among the carried items. The
    // record is still cleared, but nothing is put in the hand.
    ASSERT_TRUE(r.CloseItemScreen());
    EXPECT_FALSE(r.hub->GetPlayer()->IsEquipWeapon());
    EXPECT_FALSE(r.hub->m_itemManager->GetPlayerEquipItem());
    EXPECT_FALSE(stone->Record()->m_holySword);
    EXPECT_FALSE(SwordStone::s_reEquip) << "no sword came back to the hand";
}

TEST(PedestalScenario, TheFallShowDropsTheSwordAndKeepsNothing) {
    SwordScreensRun r;
    ASSERT_TRUE(r.started);
    SwordStone* stone = r.Pedestal();
    ASSERT_TRUE(stone);
    PrepareStone(stone, Stone::SAVED);
    r.run.host.StepSeconds(0.3f);
    // Kept to show later that the fall leaves the stone's own model reference alone.
    engine::Ref<engine::GameObject> standing = stone->m_swordObj;
    const Item sword = MakeHolySword(kHeldDesign, "ほしのつるぎ", {8, 3, 2, 10, 1}, 4321);

    engine::RoutineHandle spear = stone->StartCoroutine(stone->StartSwordFallAnim(std::nullopt));
    // No frame has been stepped since the start, so the routine must end within StartCoroutine
    // itself.
    EXPECT_FALSE(spear.IsRunning()) << "nothing without a holy sword";

    const float start = r.run.Now();
    engine::RoutineHandle show = stone->StartCoroutine(stone->StartSwordFallAnim(sword));
    ASSERT_TRUE(show.IsRunning());
    ASSERT_TRUE(r.run.host.RunUntil([&] { return !show.IsRunning(); }, 100));
    EXPECT_NEAR(r.run.Now() - start, 1.4f, 0.1f);
    EXPECT_TRUE(ModelIn(stone, kHeldDesign)) << "the sword stands in the stone";
    // Two models are in the stone now: the fallen one is a further child, while m_swordObj still
    // points to the saved sword's.
    EXPECT_EQ(stone->m_swordObj.Get(), standing.Get());
    EXPECT_EQ(stone->Record()->m_holySword->m_itemUniqID, kSavedID) << "the record keeps its sword";
    // The label follows the sword that fell, although the record still holds the saved one.
    EXPECT_EQ(stone->m_totalScoreText->text, "14");
}

TEST(PedestalScenario, TheLabelsShowTheLegendInLinesAndNoNegativeScore) {
    SwordScreensRun r;
    ASSERT_TRUE(r.started);
    SwordStone* stone = r.Pedestal();
    ASSERT_TRUE(stone);
    Item sword = MakeHolySword(kSavedDesign, "あかつき", {1, 0, 0, 3, 0});
    sword.m_swordExplainText = "黄金の剣であった勇者の宇宙の丘で眠る石板の力のすごい炎が舞い落ちる";
    stone->SetSword(sword);
    EXPECT_EQ(stone->m_swordExplainText->text, SwordStone::FormatExplainText(sword.m_swordExplainText));
    // The first line holds 12 characters. find counts bytes, 36 here in UTF-8, so the expected
    // place is taken from the size of the same text.
    EXPECT_EQ(stone->m_swordExplainText->text.find('\n'), std::string("黄金の剣であった勇者の宇").size());
    // A score below zero is shown as zero: -3 gives "0".
    stone->SetTotalScoreText(-3);
    EXPECT_EQ(stone->m_totalScoreText->text, "0");
}

} // namespace
