// Endings on the real main scene: the night that starts day 5 with a weak sword ends in the rescue,
// its screen asks whether to go on, and going on resumes the run with no further ending; the true
// route starts once.
#include <gtest/gtest.h>

#include "MainSceneRun.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "game/characters/EnemyAI.h"
#include "game/screens/ButtonManager.h"
#include "game/world/EndingFlgManager.h"
#include "game/world/EndingLayer.h"
#include "game/world/EndingManager.h"
#include "game/world/HomeManager.h"
#include "game/world/IslandManager.h"
#include "game/world/NextDayInfoLayer.h"

namespace {

// Puts the player half a unit above the home's position and runs the scene until the house has
// noticed the entry and the game is paused. Both are awaited because the sleep that follows is
// started from inside the paused house. Returns false when the limit of 60 runs out first.
bool WalkHome(MainSceneRun& _run) {
    HomeManager* home = _run.hub->m_homeManager.Get();
    _run.hub->Player->transform()->SetPosition(home->transform()->position() + glm::vec3(0.0f, 0.5f, 0.0f));
    return _run.host.RunUntil([&] { return home->m_isInHouse && _run.hub->IsGamePause(); }, 60);
}

// Taps through a talk until the pop-up at _path shows.
bool TalkUntil(MainSceneRun& _run, const std::string& _path, int _maxTaps) {
    // The pop-up is looked for before each tap, so once it shows no further tap falls on the talk.
    // With 30 taps and half a second after each, the talk gets at most 15 seconds.
    for (int i = 0; i < _maxTaps; ++i) {
        if (_run.host.Find(_path)) return true;
        _run.host.Tap("Canvas/EndingLayer/MainText");
        _run.host.StepSeconds(0.5f);
    }
    // The last tap may have been the one that brought the pop-up, so one more look is needed after
    // the loop.
    return _run.host.Find(_path) != nullptr;
}

TEST(EndingScenario, TheFifthNightWithAWeakSwordIsTheRescue) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    // One short of the day under test: the night slept below adds the missing one, and the check
    // for 5 follows once the night's screen has stopped running.
    hub->m_passDay = 4;
    ASSERT_TRUE(WalkHome(run));
    // Sleep is allowed by hand here, so the test does not wait for the game to allow it.
    hub->m_homeManager->m_canSleep = true;
    NextDayInfoLayer* screen = hub->m_nextDayInfoLayer.Get();
    hub->m_buttonManager->OnClick_sleep();
    run.host.StepSeconds(4.6f);
    screen->Close();
    ASSERT_TRUE(run.host.RunUntil([&] { return !screen->IsRunning(); }, 400));
    EXPECT_EQ(hub->m_passDay, 5);

    // Out of the house, a second later the rescue opens its picture screen and pauses.
    EndingLayer* ending = hub->m_endingLayer.Get();
    ASSERT_TRUE(run.host.RunUntil([&] { return ending->m_isShowLayer; }, 100));
    EXPECT_TRUE(EndingFlgManager::m_isShowEnding);
    EXPECT_TRUE(hub->IsGamePause());
    ASSERT_TRUE(ending->m_endingImage->sprite) << "Texture/ending/ending00";
    EXPECT_TRUE(ending->m_endingImage->gameObject()->activeSelf());

    run.host.StepSeconds(4.0f);
    ASSERT_TRUE(TalkUntil(run, "Canvas/GeneralPopup", 30));
    ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup/OK"));
    // Going on has to undo the ending's pause and leave the run alive in the GAME state.
    // JudgeEnding is asked once more because another pattern than NONE would mean that a further
    // ending is due.
    EXPECT_FALSE(hub->IsGamePause());
    EXPECT_FALSE(hub->IsGameOver());
    EXPECT_EQ(hub->m_nowScene, GameCommonManager::NOW_SCENE::GAME);
    EXPECT_EQ(EndingFlgManager::JudgeEnding(0), EndingFlgManager::ENDING_PATTERN::NONE);
}

TEST(EndingScenario, TheTrueRouteStartsOnceAndLeadsToTheBossState) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    EndingManager* endings = hub->m_endingManager.Get();
    endings->StartEnding(EndingFlgManager::ENDING_PATTERN::TRUE);
    EXPECT_TRUE(EndingFlgManager::m_isTrueRouteStarted);
    EXPECT_EQ(EndingFlgManager::JudgeEnding(1, 11, 99, 9), EndingFlgManager::ENDING_PATTERN::NONE);
    const int islands = static_cast<int>(hub->m_islandManager->m_createIslandList.size());
    // The same pattern is started a second time on purpose. The island count was taken between the
    // two calls, so a second start that was carried through would show as a larger list; fewer
    // islands are accepted.
    endings->StartEnding(EndingFlgManager::ENDING_PATTERN::TRUE);
    run.host.Step();
    EXPECT_LE(static_cast<int>(hub->m_islandManager->m_createIslandList.size()), islands);
    EXPECT_FALSE(hub->IsGamePause()) << "the text-only screen does not pause";
    EXPECT_FALSE(EndingFlgManager::m_isShowEnding);
    EXPECT_FALSE(hub->m_endingLayer->m_endingImage->gameObject()->activeSelf());

    // The talk over, the boss state.
    run.host.StepSeconds(4.0f);
    // Tapping stops as soon as the layer is hidden, or after 30 taps. The boss state is awaited
    // separately, so it need not come in the same frame as the end of the talk.
    for (int i = 0; i < 30 && hub->m_endingLayer->m_isShowLayer; ++i) {
        run.host.Tap("Canvas/EndingLayer/MainText");
        run.host.StepSeconds(0.5f);
    }
    ASSERT_TRUE(
        run.host.RunUntil([hub] { return hub->m_nowScene == GameCommonManager::NOW_SCENE::BOSS; }, 100));
    EXPECT_FALSE(hub->m_endingLayer->gameObject()->activeSelf());
    run.host.Step();
    // The route was started twice above, so a count of 2 would mean that both calls had brought in
    // an enemy.
    int dinosaurs = 0;
    for (EnemyAI* enemy : run.host.scene().FindObjectsOfType<EnemyAI>())
        if (enemy->m_enemyType == EnemyAI::TYPE_ENEMY::TREX) ++dinosaurs;
    EXPECT_EQ(dinosaurs, 1) << "the dinosaur is brought in once";
}

} // namespace
