// Items and the night on the real main scene: gather a stone and a branch, craft them, hold the
// result, walk home, eat, sleep and wake on day 2 on a new layout; a death in sleep.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "MainSceneRun.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/FoodManager.h"
#include "game/characters/GageManager.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/screens/ButtonManager.h"
#include "game/world/HomeManager.h"
#include "game/world/IslandManager.h"
#include "game/world/NextDayInfoLayer.h"

namespace {
using T = Item::TYPE_ITEM;

std::set<int> LayoutIds(GameCommonManager* _hub) {
    std::set<int> ids;
    // Empty slots and islands without layout info are skipped and repeated ids collapse, so the
    // size of the set counts distinct layouts actually present.
    for (const auto& ref : _hub->m_islandManager->m_createIslandList)
        if (ref && ref->m_islandInfo) ids.insert(ref->m_islandInfo->m_isLandID);
    return ids;
}

// Into the house, through the doorway.
bool WalkHome(MainSceneRun& _run) {
    HomeManager* home = _run.hub->m_homeManager.Get();
    if (!home) return false;
    _run.hub->Player->transform()->SetPosition(home->transform()->position() + glm::vec3(0.0f, 0.5f, 0.0f));
    // Both conditions matter: the player must be inside and the game paused, which is the state
    // the sleep and meal buttons are used from.
    return _run.host.RunUntil([&] { return home->m_isInHouse && _run.hub->IsGamePause(); }, 60);
}

// Sleep, then close the screen as soon as the talk lets it.
bool SleepThroughTheNight(MainSceneRun& _run) {
    NextDayInfoLayer* screen = _run.hub->m_nextDayInfoLayer.Get();
    _run.hub->m_buttonManager->OnClick_sleep();
    // A refused sleep leaves the screen idle, and the helper reports that at once instead of
    // waiting for a night that never began.
    if (!screen->IsRunning()) return false;
    _run.host.StepSeconds(4.6f);
    screen->Close();
    // Close need not end the screen at once, so the helper waits until it has really stopped
    // running.
    return _run.host.RunUntil([&] { return !screen->IsRunning(); }, 400);
}

const std::string kButtons = "Canvas/GameUI/Buttons/";
const std::string kSleep = kButtons + "SleepButton";
const std::string kExit = kButtons + "ExitButton";
const std::string kSkip = "Canvas/NextDayInfoLayer/SkipButton";

// Into the house with its first-time tutorial answered, so the house buttons take taps.
bool IntoTheHouse(MainSceneRun& _run) {
    if (!WalkHome(_run) || !_run.AnswerIfOpen("Canvas/Tutorial_home")) return false;
    _run.host.StepSeconds(0.5f);
    return true;
}

TEST(NightScenario, GatherCraftHoldSleepAndWakeOnDayTwo) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    run.host.StepSeconds(1.0f);
    ItemManager* items = hub->m_itemManager.Get();

    ASSERT_TRUE(run.PickUpStarter(T::STONE));
    ASSERT_TRUE(run.PickUpStarter(T::BLANCH));
    // The two rations lie side by side: standing on one takes both. The first stored meat of a
    // launch pauses for its tutorial.
    ASSERT_TRUE(run.PickUpStarter(T::HOME_MEATS));
    const int rations = hub->m_homeManager->m_remainHomeMeats;
    EXPECT_GE(rations, 1);
    if (hub->IsGamePause()) {
        run.host.StepSeconds(0.5f);
        ASSERT_TRUE(run.host.Tap("Canvas/Tutorial_meat/OK"));
    }
    EXPECT_FALSE(hub->IsGamePause());
    const Item* stone = items->GetItemByType(T::STONE);
    const Item* branch = items->GetItemByType(T::BLANCH);
    ASSERT_TRUE(stone && branch);
    const uint32_t stoneID = stone->m_itemUniqID;

    // Craft: a spear under the stone's id, in the player's hand.
    CraftManager* craft = hub->m_craftManager.Get();
    EXPECT_EQ(craft->PutItem(stone), 1);
    EXPECT_EQ(craft->PutItem(items->GetItemByType(T::BLANCH)), 2);
    craft->MeargeItem(false);
    // The result card waits for its OK, tapped once the card has popped in to its size.
    const char* ok = "Canvas/ItemInfo_complete/CloseButton";
    ASSERT_TRUE(run.host.RunUntil(
        [&] {
            engine::GameObject* button = run.host.Find(ok);
            return button && button->activeInHierarchy() &&
                   run.host.Find("Canvas/ItemInfo_complete")->transform()->localScale().x == 1.0f;
        },
        200));
    ASSERT_TRUE(run.host.Tap(ok));
    ASSERT_TRUE(run.host.RunUntil([&] { return !craft->IsCrafting(); }, 100));
    const Item* spear = items->GetPlayerEquipItem();
    ASSERT_TRUE(spear);
    EXPECT_EQ(spear->m_weaponType, Item::TYPE_WEAPON::SPEAR_001);
    EXPECT_EQ(spear->m_itemUniqID, stoneID);
    EXPECT_FALSE(items->GetItemByType(T::STONE));
    EXPECT_FALSE(items->GetItemByType(T::BLANCH));
    run.host.Step();
    EXPECT_EQ(hub->GetPlayer()->m_weaponPos->ChildObjects().size(), 1u);

    // Home, eat a ration, sleep.
    ASSERT_TRUE(WalkHome(run));
    EXPECT_FALSE(hub->m_homeManager->m_canSleep);
    hub->m_buttonManager->OnClick_sleep();
    EXPECT_FALSE(hub->m_nextDayInfoLayer->IsRunning()) << "no sleep before eating";
    hub->m_buttonManager->OnClick_homeMeats();
    EXPECT_TRUE(hub->m_homeManager->m_canSleep);
    EXPECT_EQ(hub->m_homeManager->m_remainHomeMeats, rations - 1);

    const std::set<int> day1 = LayoutIds(hub);
    hub->m_passTime = 100;
    ASSERT_TRUE(SleepThroughTheNight(run));
    EXPECT_EQ(hub->m_passDay, 2);
    EXPECT_EQ(hub->m_passTime, 0u) << "morning";
    EXPECT_EQ(hub->m_text_age->text, "2");
    EXPECT_TRUE(hub->m_islandManager->IsLoadedAllIsland());
    EXPECT_EQ(LayoutIds(hub).size(), 6u);
    EXPECT_TRUE(LayoutIds(hub).count(12));
    (void)day1;
    // Out of the house and the game going on again.
    ASSERT_TRUE(run.host.RunUntil([&] { return !hub->IsGamePause(); }, 100));
    EXPECT_FALSE(hub->m_homeManager->m_isInHouse);
    EXPECT_FALSE(hub->GetPlayer()->m_isDeath);
    EXPECT_FALSE(hub->m_homeManager->m_canSleep) << "eat again before the next night";
    EXPECT_TRUE(items->GetPlayerEquipItem());
}

TEST(NightScenario, TheNightCostsTheStockFirstThenTheMeter) {
    struct Case {
        const char* name;
        float stock;
        float meterLoss;
        float stockLoss;
    };
    const Case cases[] = {
        {"stock of 0.5 pays", 0.5f, 0.0f, 0.1f},
        {"stock below 0.1 leaves the meter to pay", 0.05f, 0.1f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainSceneRun run;
        GameCommonManager* hub = run.hub;
        run.host.Step(2);
        ASSERT_TRUE(run.StartRunAndAnswerTutorial());
        ASSERT_TRUE(WalkHome(run));
        hub->m_homeManager->m_canSleep = true;
        GageManager* gauges = hub->m_gageManager.Get();
        hub->m_foodManager->m_stockNumFloat = c.stock;
        hub->GetPlayer()->GetCharaStatus()->SetMeterRate(CharaStatus::METER::STA, 0.8f);
        hub->m_buttonManager->OnClick_sleep();
        run.host.StepSeconds(3.0f);
        EXPECT_NEAR(gauges->GetSTAGage()->GetGageRate(), 0.8f - c.meterLoss, 1e-3f);
        EXPECT_NEAR(hub->m_foodManager->m_stockNumFloat, c.stock - c.stockLoss, 1e-3f);
    }
}

TEST(NightScenario, AnEmptyMeterAfterTheNightIsADeathInSleep) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    ASSERT_TRUE(WalkHome(run));
    hub->m_homeManager->m_canSleep = true;
    hub->m_foodManager->ClearFoodStock();
    hub->GetPlayer()->GetCharaStatus()->SetMeterRate(CharaStatus::METER::STA, 0.05f);
    ASSERT_TRUE(SleepThroughTheNight(run));
    EXPECT_TRUE(hub->GetPlayer()->m_isDeath);
    EXPECT_EQ(hub->m_deathReason, GameCommonManager::DEATH_REASON::GASHI_NIGHT);
    ASSERT_TRUE(run.host.RunUntil([hub] { return hub->m_gameOverLayer->activeSelf(); }, 200));
    EXPECT_EQ(hub->m_passDay, 2);
}

TEST(NightScenario, ASecondSleepIsRefusedAndAnEarlyCloseWaitsForTheNewDay) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    ASSERT_TRUE(WalkHome(run));
    hub->m_homeManager->m_canSleep = true;
    NextDayInfoLayer* screen = hub->m_nextDayInfoLayer.Get();
    hub->m_buttonManager->OnClick_sleep();
    ASSERT_TRUE(screen->m_isChangeDay) << "the day is still being built";
    // A second request while the first night is in progress must not add a day: the count goes
    // from 1 to 2, not 3.
    screen->ShowLayer();
    run.host.Step();
    EXPECT_EQ(hub->m_passDay, 2) << "one night, one day";

    // Closing before the new day stands: the close waits for it.
    screen->Close();
    EXPECT_TRUE(screen->IsRunning());
    EXPECT_TRUE(hub->IsGamePause()) << "no morning yet";
    // Two waits in order: first the new day is finished, then the delayed close goes through and
    // the game resumes.
    ASSERT_TRUE(run.host.RunUntil([&] { return !screen->m_isChangeDay; }, 400));
    ASSERT_TRUE(run.host.RunUntil([&] { return !hub->IsGamePause(); }, 100));
    // Beasts made behind the screen were made paused; the morning's resume woke them all.
    for (const auto& enemy : hub->m_enemyManager->m_enemyList)
        if (enemy) {
            EXPECT_FALSE(enemy->m_isPause);
        }
}

// A second sleep while the first night's talk is still on the screen: the day change and the screen
// routine are both done by then, but the night is not.
TEST(NightScenario, OneNightRunsAtATimeThroughItsWholeLength) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    ASSERT_TRUE(IntoTheHouse(run));
    NextDayInfoLayer* screen = hub->m_nextDayInfoLayer.Get();
    hub->m_homeManager->m_canSleep = true; // as eating does
    ASSERT_TRUE(run.host.Tap(kSleep));
    ASSERT_TRUE(run.host.RunUntil([&] { return !screen->m_isShowLayer && !screen->m_isChangeDay; }, 400));
    ASSERT_EQ(hub->m_passDay, 2);
    EXPECT_TRUE(screen->IsRunning()) << "the talk is still on the screen";

    // The sleep button's handler itself: the button lies under the night's screen by now.
    hub->m_homeManager->m_canSleep = true;
    hub->m_buttonManager->OnClick_sleep();
    // Long enough for a second night's day change; the button's own black fade is over by then too.
    run.host.StepSeconds(3.5f);
    EXPECT_EQ(hub->m_passDay, 2) << "no second day is built over the first";

    ASSERT_TRUE(run.host.Tap(kSkip));
    ASSERT_TRUE(run.host.RunUntil([&] { return !hub->IsGamePause(); }, 200));
    EXPECT_EQ(hub->m_passDay, 2);
    EXPECT_EQ(hub->m_text_age->text, "2");
}

// The back key while the game is already paused asks nothing and pauses nothing again: the tweens
// that carry the pause's own way out keep running, so the game comes back.
TEST(NightScenario, TheBackKeyInAPausedNightLeavesItsWayOut) {
    struct Case {
        const char* name;
        // Brings the game into a pause whose way out runs on tweens; true when there.
        std::function<bool(MainSceneRun&)> into;
        // What the player does afterwards to come out of it.
        std::function<void(MainSceneRun&)> out;
    };
    const Case cases[] = {
        {"the second the next-day screen refuses to close",
         [](MainSceneRun& _run) {
             _run.hub->m_homeManager->m_canSleep = true; // as eating does
             EXPECT_TRUE(_run.host.Tap(kSleep));
             _run.host.StepSeconds(2.7f);
             // The skip refused: the talk is locked for this second.
             EXPECT_TRUE(_run.host.Tap(kSkip));
             _run.host.Step();
             return _run.hub->m_nextDayInfoLayer->m_textScript->m_cannotEndFlg() &&
                    _run.hub->m_nextDayInfoLayer->IsRunning();
         },
         [](MainSceneRun& _run) {
             _run.host.StepSeconds(1.0f);
             EXPECT_TRUE(_run.host.Tap(kSkip));
         }},
        {"the walk out of the house",
         [](MainSceneRun& _run) {
             EXPECT_TRUE(_run.host.Tap(kExit));
             _run.host.Step(2);
             return !_run.hub->m_homeManager->m_isInHouse && _run.hub->IsGamePause();
         },
         [](MainSceneRun&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainSceneRun run;
        GameCommonManager* hub = run.hub;
        run.host.Step(2);
        ASSERT_TRUE(run.StartRunAndAnswerTutorial());
        ASSERT_TRUE(IntoTheHouse(run));
        ASSERT_TRUE(c.into(run));
        run.host.PressKey(engine::KeyCode::Escape);
        run.host.Step();
        EXPECT_FALSE(run.PopupAt("Canvas/GeneralPopup")) << "no question while already paused";
        c.out(run);
        EXPECT_TRUE(run.host.RunUntil([&] { return !hub->IsGamePause(); }, 200)) << "the game comes back";
        EXPECT_FALSE(hub->m_homeManager->m_isInHouse);
    }
}

TEST(NightScenario, TheHouseStaysShutDuringTheBossFight) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    // The boss phase is set before the player is moved, so the doorway is already shut on arrival.
    // The position is the same one WalkHome uses, so only the phase differs.
    hub->m_nowScene = GameCommonManager::NOW_SCENE::BOSS;
    HomeManager* home = hub->m_homeManager.Get();
    hub->Player->transform()->SetPosition(home->transform()->position() + glm::vec3(0.0f, 0.5f, 0.0f));
    // A full second in the doorway gives the house time to react; entering would set m_isInHouse
    // and pause the game.
    run.host.StepSeconds(1.0f);
    EXPECT_FALSE(home->m_isInHouse);
    EXPECT_FALSE(hub->IsGamePause());
}

} // namespace
