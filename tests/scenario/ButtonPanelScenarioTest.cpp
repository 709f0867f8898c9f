// The in-game button panel on the real main scene, tapped by path: the house buttons in and out of
// the house, a night from the first ration to day 2, attack and roll, the item button's pause and
// the close that resumes only what it paused, planting at a pedestal, the back key in the house,
// and the corner buttons.
#include <gtest/gtest.h>

#include "MainSceneRun.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/characters/CharaBase.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/SwordStone.h"
#include "game/screens/ButtonManager.h"
#include "game/world/HomeManager.h"
#include "game/world/Island.h"
#include "game/world/IslandManager.h"
#include "game/world/NextDayInfoLayer.h"

namespace {
using T = Item::TYPE_ITEM;
using State = CharaBase::STATE_PLAYER;

// Every path below is built from this prefix, which ends in a slash so a bare name can follow it.
// These constants are initialised in the order they are written, so it must stay above the ones
// that use it.
const std::string kButtons = "Canvas/GameUI/Buttons/";
const std::string kAttack = kButtons + "AttackButton";
const std::string kRoll = kButtons + "RollButton";
const std::string kItem = kButtons + "ItemButtonGroup/ItemButton";
const std::string kMeat = kButtons + "MeatButton";
const std::string kSleep = kButtons + "SleepButton";
const std::string kExit = kButtons + "ExitButton";
const std::string kAlert = kButtons + "SleepButton/MeetAlert";
const std::string kRations = kButtons + "MeatButton/RemainMeats/Count";
const std::string kSwordIn = kButtons + "SwordInButton";
const std::string kSkip = "Canvas/NextDayInfoLayer/SkipButton";
const std::string kItemClose = "Canvas/ItemLayer/Panel/CloseButton";
const std::string kEquip = "Canvas/ItemLayer/Panel/Detail/EquipButton";

// A path that finds no object counts as hidden, just like an inactive one. A false result
// therefore doesn't prove that the path exists; the checks that expect true do that.
bool Shown(const MainSceneRun& _run, const std::string& _path) {
    engine::GameObject* obj = _run.host.Find(_path);
    return obj && obj->activeInHierarchy();
}

// The first answer of a launch's one-time tutorials, when it is open.
void Answer(MainSceneRun& _run, const std::string& _tutorial) {
    // Returns quietly when the tutorial has no OK button in the scene, so callers can name
    // tutorials that may not be open. ASSERT needs a void function and ends this helper, not the
    // test that called it.
    if (!_run.host.Find(_tutorial + "/OK")) return;
    _run.host.StepSeconds(0.5f);
    ASSERT_TRUE(_run.host.Tap(_tutorial + "/OK"));
    _run.host.StepSeconds(0.3f);
}

// Into the house, through the doorway, its tutorial answered; the buttons have popped in.
bool WalkHome(MainSceneRun& _run) {
    // Places the player half a unit above the house's position instead of steering there, then
    // waits for both the house flag and the pause. It returns a bool, so it can't use ASSERT
    // itself; callers assert on the result.
    HomeManager* home = _run.hub->m_homeManager.Get();
    _run.hub->Player->transform()->SetPosition(home->transform()->position() + glm::vec3(0.0f, 0.5f, 0.0f));
    if (!_run.host.RunUntil([&] { return home->m_isInHouse && _run.hub->IsGamePause(); }, 60)) return false;
    Answer(_run, "Canvas/Tutorial_home");
    _run.host.StepSeconds(0.5f);
    return true;
}

// A spear in the player's hand.
void HoldSpear(MainSceneRun& _run) {
    // Makes the spear as a carried item first, then equips it through the item manager. The step
    // lets the equipping take effect before the hand is checked. A failed ASSERT ends this helper
    // and the caller goes on.
    Item* spear = _run.hub->m_ItemPopManager->CreateHaveItem(T::WEAPON, Item::TYPE_WEAPON::SPEAR_001,
                                                             std::nullopt, -1, 0, 1, "");
    ASSERT_TRUE(spear);
    _run.hub->m_itemManager->EquipWeapon(*spear);
    _run.host.Step();
    ASSERT_TRUE(_run.hub->GetPlayer()->IsEquipWeapon());
}

// The item screen's own close button, once it has slid in.
void CloseItemScreen(MainSceneRun& _run) {
    _run.host.StepSeconds(0.5f);
    ASSERT_TRUE(_run.host.Tap(kItemClose));
    _run.host.StepSeconds(0.5f);
}

// Each test here gets its own fixture, and so its own launch of the main scene. The table tests
// need a new run per row, so they use plain TEST, under another suite name because TEST and TEST_F
// can't share one.
class ButtonPanelScenario : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so the bodies can use the hub
    // without checking it. Home() goes through the hub and works once the last line here has run.
    void SetUp() override {
        run.host.Step(2);
        ASSERT_TRUE(run.StartRunAndAnswerTutorial());
        run.host.StepSeconds(1.0f);
        hub = run.hub;
    }
    HomeManager* Home() const { return hub->m_homeManager.Get(); }

    MainSceneRun run;
    GameCommonManager* hub = nullptr;
};

TEST(ButtonPanelTable, HouseButtonsInAndOutOfTheHouseAndInTheBossState) {
    // The first three flags set the case up and the last two are what it must show. The hint is
    // expected inside the house with nothing eaten, so walkIn alone gives true and walkIn with fed
    // gives false.
    struct Case {
        const char* name;
        bool walkIn;
        bool fed;
        bool boss;
        bool inHouse;
        bool hint;
    };
    const Case cases[] = {
        {.name = "outside", .walkIn = false, .fed = false, .boss = false, .inHouse = false, .hint = false},
        {.name = "inside, nothing eaten",
         .walkIn = true,
         .fed = false,
         .boss = false,
         .inHouse = true,
         .hint = true},
        {.name = "inside, fed", .walkIn = true, .fed = true, .boss = false, .inHouse = true, .hint = false},
        {.name = "the boss fight",
         .walkIn = true,
         .fed = false,
         .boss = true,
         .inHouse = false,
         .hint = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each row, destroyed at the end of its pass, so a meal or boss state set in
        // one row can't reach the next.
        MainSceneRun each;
        each.host.Step(2);
        ASSERT_TRUE(each.StartRunAndAnswerTutorial());
        GameCommonManager* h = each.hub;
        // As eating does.
        h->m_homeManager->m_canSleep = c.fed;
        if (c.boss) h->m_nowScene = GameCommonManager::NOW_SCENE::BOSS;
        // In the boss state the house must not take the player in, and WalkHome would wait for
        // that until it failed. That row does the same placing by hand, then gives the house a
        // second in which nothing should happen.
        if (c.walkIn && !c.boss) {
            ASSERT_TRUE(WalkHome(each));
        } else if (c.walkIn) {
            h->Player->transform()->SetPosition(h->m_homeManager->transform()->position() +
                                                glm::vec3(0, 0.5f, 0));
            each.host.StepSeconds(1.0f);
        }
        EXPECT_EQ(h->m_homeManager->m_isInHouse, c.inHouse);
        // Nothing else in these rows should hold a pause, so the pause must match the house flag:
        // true for the two indoor rows, false outside and in the boss fight.
        EXPECT_EQ(h->IsGamePause(), c.inHouse);
        for (const std::string& button : {kMeat, kSleep, kExit})
            EXPECT_EQ(Shown(each, button), c.inHouse) << button;
        EXPECT_EQ(Shown(each, kAlert), c.hint);
        // The rows that stay outside have no exit button to tap, so they end here.
        if (!c.inHouse) continue;
        // Above the house's dimming: the tap reaches the exit button.
        ASSERT_TRUE(each.host.Tap(kExit));
        ASSERT_TRUE(each.host.RunUntil([h] { return !h->IsGamePause(); }, 30));
        each.host.StepSeconds(0.3f);
        EXPECT_FALSE(h->m_homeManager->m_isInHouse);
        for (const std::string& button : {kMeat, kSleep, kExit})
            EXPECT_FALSE(Shown(each, button)) << button;
    }
}

TEST_F(ButtonPanelScenario, SleepIsRefusedBeforeEatingAndARationLeadsThroughTheNightToDayTwo) {
    ASSERT_TRUE(run.PickUpStarter(T::HOME_MEATS));
    // The pickup may open a tutorial that pauses the game. That pause has to be gone before
    // WalkHome, which takes a pause as part of its sign that the player is inside.
    if (hub->IsGamePause()) Answer(run, "Canvas/Tutorial_meat");
    ASSERT_FALSE(hub->IsGamePause());
    // The later counts are measured against this number, so the test doesn't depend on how many
    // rations the starter gives. With 3, the label must read "3" now and "2" after one is eaten.
    const int rations = Home()->m_remainHomeMeats;
    ASSERT_GE(rations, 1);
    ASSERT_TRUE(WalkHome(run));
    auto* rationText = run.host.Find(kRations)->GetComponent<engine::ui::Text>();
    EXPECT_EQ(rationText->text, std::to_string(rations)) << "the count under the meat button";

    // Nothing eaten since the run began: the hint shows and sleep does nothing.
    EXPECT_FALSE(Home()->m_canSleep);
    EXPECT_TRUE(Shown(run, kAlert));
    ASSERT_TRUE(run.host.Tap(kSleep));
    // Time for a night to start if the tap had been accepted, so the checks below don't pass
    // merely by looking too early.
    run.host.StepSeconds(0.5f);
    EXPECT_FALSE(hub->m_nextDayInfoLayer->IsRunning());
    EXPECT_TRUE(Home()->m_isInHouse);
    EXPECT_TRUE(Shown(run, kAlert));

    // A ration: the meter allows sleep, the hint goes, the count drops.
    const size_t carried = hub->m_itemManager->GetHaveItemList().size();
    ASSERT_TRUE(run.host.Tap(kMeat));
    EXPECT_TRUE(Home()->m_canSleep);
    EXPECT_FALSE(Shown(run, kAlert));
    EXPECT_EQ(Home()->m_remainHomeMeats, rations - 1);
    EXPECT_EQ(rationText->text, std::to_string(rations - 1));
    // A ration leaves two places at once: the house's count and the carried list, which gets one
    // entry shorter.
    EXPECT_EQ(hub->m_itemManager->GetHaveItemList().size(), carried - 1);

    // The same button that was refused above; the change in between is the ration, which set
    // m_canSleep.
    ASSERT_TRUE(run.host.Tap(kSleep));
    NextDayInfoLayer* night = hub->m_nextDayInfoLayer.Get();
    ASSERT_TRUE(night->IsRunning());
    EXPECT_TRUE(hub->IsGamePause());
    // The skip button answers once the talk unlocks, a second after the counter rolls.
    run.host.StepSeconds(4.6f);
    ASSERT_TRUE(Shown(run, kSkip));
    ASSERT_TRUE(run.host.Tap(kSkip));
    ASSERT_TRUE(run.host.RunUntil([night] { return !night->IsRunning(); }, 400));
    // Day and clock are read as soon as the night layer stops, before the steps below give the
    // clock a chance to move on.
    EXPECT_EQ(hub->m_passDay, 2);
    EXPECT_EQ(hub->m_passTime, 0u) << "morning";
    // The end of the pause is awaited apart from the end of the night layer, since the two need
    // not fall on the same step.
    ASSERT_TRUE(run.host.RunUntil([&] { return !hub->IsGamePause(); }, 100));
    run.host.StepSeconds(0.5f);
    // Nobody tapped the exit button: the night itself puts the player out of the house and takes
    // the house buttons away.
    EXPECT_FALSE(Home()->m_isInHouse);
    for (const std::string& button : {kMeat, kSleep, kExit})
        EXPECT_FALSE(Shown(run, button)) << button;
    EXPECT_FALSE(Home()->m_canSleep) << "eat again before the next night";
}

TEST(ButtonPanelTable, AttackAndRollByTap) {
    struct Case {
        const char* name;
        bool armed;
        bool inHouse;
        std::string button;
        State expected;
    };
    const Case cases[] = {
        {.name = "attack unarmed does nothing",
         .armed = false,
         .inHouse = false,
         .button = kAttack,
         .expected = State::IDLE},
        {.name = "attack with a spear",
         .armed = true,
         .inHouse = false,
         .button = kAttack,
         .expected = State::ATTACK_SPEAR_VERY_SHORT},
        {.name = "roll", .armed = false, .inHouse = false, .button = kRoll, .expected = State::LONG_JUMP},
        {.name = "attack in the house does nothing",
         .armed = true,
         .inHouse = true,
         .button = kAttack,
         .expected = State::NONE},
        {.name = "roll in the house does nothing",
         .armed = false,
         .inHouse = true,
         .button = kRoll,
         .expected = State::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainSceneRun each;
        each.host.Step(2);
        ASSERT_TRUE(each.StartRunAndAnswerTutorial());
        each.host.StepSeconds(1.0f);
        CharaBase* body = each.hub->GetPlayer();
        // The spear is equipped out in the open, before the walk home, so the indoor attack row
        // fails to swing because of the house and not for want of a weapon.
        if (c.armed) HoldSpear(each);
        if (c.inHouse) {
            ASSERT_TRUE(WalkHome(each));
        }
        // Read after arming and walking in, right before the tap. The indoor rows compare with
        // this because the pose the player holds inside isn't fixed by the table.
        const State before = body->GetAnimState();
        // The state is checked with no further step after the tap, so the button must start the
        // move at once: the roll row has to read LONG_JUMP here, not some frames later.
        ASSERT_TRUE(each.host.Tap(c.button));
        // NONE stands for "as it was".
        EXPECT_EQ(body->GetAnimState(), c.expected == State::NONE ? before : c.expected);
        if (c.inHouse) {
            EXPECT_TRUE(each.hub->m_homeManager->m_isInHouse);
        }
    }
}

TEST_F(ButtonPanelScenario, TheItemButtonPausesAndItsCloseResumesOnlyWhatItPaused) {
    // From play: the screen's pause is the close's to end.
    ItemLayer* screen = hub->GetItemLayer();
    ASSERT_TRUE(Shown(run, kItem));
    ASSERT_TRUE(run.host.Tap(kItem));
    EXPECT_TRUE(hub->IsGamePause());
    EXPECT_TRUE(screen->m_isEnable);
    // Both item tutorials are tried because Answer skips one that isn't open. The later openings
    // in this test don't repeat this, as the tutorials come once per launch.
    Answer(run, "Canvas/Tutorial_item_1");
    Answer(run, "Canvas/Tutorial_item");
    CloseItemScreen(run);
    EXPECT_FALSE(screen->m_isEnable);
    EXPECT_FALSE(hub->IsGamePause());

    // In the house: the house's pause stays, and leaving still works.
    ASSERT_TRUE(WalkHome(run));
    ASSERT_TRUE(Shown(run, kItem)) << "above the house's dimming";
    ASSERT_TRUE(run.host.Tap(kItem));
    EXPECT_TRUE(hub->IsGamePause());
    CloseItemScreen(run);
    EXPECT_TRUE(hub->IsGamePause()) << "still in the house";
    EXPECT_TRUE(Home()->m_isInHouse);
    // The exit shows that the house's stay survived the item screen: its button still answers and
    // ends the pause that the close left standing.
    ASSERT_TRUE(run.host.Tap(kExit));
    ASSERT_TRUE(run.host.RunUntil([&] { return !hub->IsGamePause(); }, 30));
    EXPECT_FALSE(Home()->m_isInHouse);

    // Over another pause (a tutorial left open): closing leaves it to its own button.
    hub->Pause();
    // The pause is now set directly on the hub while the player is outside, so neither the house
    // nor the item screen owns it. Closing must leave it, and the Resume at the end lifts it by
    // hand.
    ASSERT_TRUE(run.host.Tap(kItem));
    CloseItemScreen(run);
    EXPECT_TRUE(hub->IsGamePause());
    hub->Resume();
}

TEST(ButtonPanelTable, EquippingFromTheItemScreenResumesOnlyOutsideTheHouse) {
    // The flag is both the setup and the expected result: after equipping, the pause and the house
    // flag must each equal it.
    for (const bool inHouse : {false, true}) {
        SCOPED_TRACE(inHouse ? "in the house" : "out in the open");
        MainSceneRun each;
        each.host.Step(2);
        ASSERT_TRUE(each.StartRunAndAnswerTutorial());
        each.host.StepSeconds(1.0f);
        GameCommonManager* h = each.hub;
        // Carried, not held: the item added last is the one selected when the screen opens.
        Item* spear = h->m_ItemPopManager->CreateHaveItem(T::WEAPON, Item::TYPE_WEAPON::SPEAR_001,
                                                          std::nullopt, -1, 0, 1, "");
        ASSERT_TRUE(spear);
        // The id is noted now and compared after equipping, so the check doesn't rely on this
        // pointer still being good by then.
        const uint32_t id = spear->m_itemUniqID;
        if (inHouse) {
            ASSERT_TRUE(WalkHome(each));
        }
        ASSERT_TRUE(each.host.Tap(kItem));
        Answer(each, "Canvas/Tutorial_item_1");
        Answer(each, "Canvas/Tutorial_item");
        each.host.StepSeconds(0.5f);
        ASSERT_TRUE(Shown(each, kEquip));
        ASSERT_TRUE(each.host.Tap(kEquip));
        each.host.StepSeconds(0.5f);
        const Item* held = h->m_itemManager->GetPlayerEquipItem();
        ASSERT_TRUE(held);
        EXPECT_EQ(held->m_itemUniqID, id);
        EXPECT_FALSE(h->GetItemLayer()->m_isEnable) << "equipping closes the screen";
        EXPECT_EQ(h->IsGamePause(), inHouse);
        EXPECT_EQ(h->m_homeManager->m_isInHouse, inHouse);
    }
}

TEST_F(ButtonPanelScenario, AtAPedestalTheAttackAndPlantButtonsOpenTheScreensInHolyCraftMode) {
    // The loop doesn't stop at the first match, so with several pedestals the last island in the
    // list is used.
    Island* island = nullptr;
    for (const auto& ref : hub->m_islandManager->m_createIslandList)
        if (ref && ref->m_swordStone) island = ref.Get();
    ASSERT_TRUE(island) << "the day's layout has an item island";
    HoldSpear(run);
    // With a spear in hand the attack button normally swings. Beside a pedestal it must open the
    // same screens as the plant button, so both go through the same checks.
    for (const std::string& button : {kAttack, kSwordIn}) {
        SCOPED_TRACE(button);
        hub->Player->transform()->SetPosition(island->m_swordStone->m_defaultSwordPos() + glm::vec3(1, 0, 1));
        auto* group = run.host.Find(kSwordIn)->GetComponent<engine::ui::CanvasGroup>();
        // Being shown isn't enough: the round before dimmed the group to 0.5, so the wait also
        // needs its alpha back at exactly 1 before the tap.
        ASSERT_TRUE(run.host.RunUntil([&] { return Shown(run, kSwordIn) && group->alpha == 1.0f; }, 40))
            << "the island poll offers the plant button";
        ASSERT_TRUE(run.host.Tap(button));
        EXPECT_TRUE(hub->IsGamePause());
        EXPECT_TRUE(hub->m_islandManager->m_isHolyCraftMode);
        EXPECT_TRUE(hub->GetItemLayer()->m_isEnable) << "the screens open for strengthening";
        EXPECT_FLOAT_EQ(group->alpha, 0.5f) << "dimmed while planting";
        EXPECT_FALSE(run.host.Find(kSwordIn)->GetComponent<engine::ui::Button>()->interactable);
        Answer(run, "Canvas/Tutorial_item_1");
        Answer(run, "Canvas/Tutorial_item");
        CloseItemScreen(run);
        EXPECT_FALSE(hub->IsGamePause());
        EXPECT_FALSE(hub->m_islandManager->m_isHolyCraftMode);
        // Closing the screens without planting gives up the holy craft mode and leaves the spear
        // in the player's hand, which the second round needs.
        EXPECT_TRUE(hub->GetPlayer()->IsEquipWeapon());
        // Away, so the poll takes the button back and offers it afresh next time.
        hub->Player->transform()->SetPosition(island->GetPosition() + glm::vec3(15, 1, 0));
        // The button must be seen to go before the next round, or that round's wait could be met
        // by the offer left over from this one.
        ASSERT_TRUE(run.host.RunUntil([&] { return !Shown(run, kSwordIn); }, 40));
    }
}

TEST_F(ButtonPanelScenario, TheBackKeyInTheHouseLeavesTheHouseButtonsWorking) {
    HomeManager* home = Home();
    // The placing is written out instead of calling WalkHome, which would answer the tutorial and
    // wait half a second, past the moment this test is after.
    hub->Player->transform()->SetPosition(home->transform()->position() + glm::vec3(0.0f, 0.5f, 0.0f));
    ASSERT_TRUE(run.host.RunUntil([&] { return hub->IsGamePause(); }, 60));
    // Right as the buttons begin to pop in: the back key pauses the tweens once more.
    run.host.PressKey(engine::KeyCode::Escape);
    run.host.Step(2);
    // The popup must not exist at all; one that was merely inactive isn't told apart here, since
    // the check is on Find and not on Shown.
    EXPECT_FALSE(run.host.Find("Canvas/GeneralPopup")) << "no question over a paused game";
    for (const std::string& button : {kMeat, kSleep, kExit})
        EXPECT_TRUE(Shown(run, button)) << button;
    Answer(run, "Canvas/Tutorial_home");
    ASSERT_TRUE(run.host.Tap(kExit));
    ASSERT_TRUE(run.host.RunUntil([&] { return !hub->IsGamePause(); }, 30));
    EXPECT_FALSE(home->m_isInHouse);
}

TEST_F(ButtonPanelScenario, CornerButtonsFrameRateAndTheDeveloperRoulette) {
    // The frame rate is a global of the application, not part of the run. The second tap brings it
    // back to 30, so the test leaves it as it found it.
    EXPECT_EQ(engine::Application::targetFrameRate, 30);
    ASSERT_TRUE(run.host.Tap(kButtons + "FpsButton"));
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    EXPECT_EQ(run.host.Find(kButtons + "FpsButton/Text")->GetComponent<engine::ui::Text>()->text, "60fps");
    ASSERT_TRUE(run.host.Tap(kButtons + "FpsButton"));
    EXPECT_EQ(engine::Application::targetFrameRate, 30);

    // The gate's buttons wait hidden for the gates; the roulette's for the developer panel.
    for (const char* hidden : {"DashButton", "DashHomeButton", "CreateMeetsButton", "GodButton"})
        EXPECT_FALSE(Shown(run, kButtons + hidden)) << hidden;
    // The developer panel is switched on directly, without a tap. The step after each change gives
    // the roulette's button time to follow, first into view and then out of it.
    hub->m_debugCanvasObj->SetActive(true);
    run.host.Step();
    EXPECT_TRUE(Shown(run, kButtons + "GodButton"));
    hub->m_debugCanvasObj->SetActive(false);
    run.host.Step();
    EXPECT_FALSE(Shown(run, kButtons + "GodButton"));
}

} // namespace
