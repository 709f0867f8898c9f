// Death on the real main scene: the records, the slowed red flash, the game-over layer, and retry.
#include <gtest/gtest.h>

#include "MainSceneRun.h"
#include "game/characters/CharaBase.h"
#include "game/characters/EnemyManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/PurchaseManager.h"
#include "unit/core/SwordTestUtil.h"

namespace {

TEST(GameOverScenario, DeathThenGameOverThenRetry) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    // The wallet has to be set before the run starts, because the start brings in its cats: Cat=2
    // gives the two counted below and again after the retry.
    hub->m_purchaseManger->CreatePurchaseInfo("Video=0@Purchase=0@Gem=0@Cat=2@");
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    // Twelve seconds of play give the clock something to show; the check below asks for 11,
    // leaving room for a tick that is not yet due.
    run.host.StepSeconds(12.0f);
    // The sword is saved first because the hub is given only its ID, which the death must then
    // write as the best-weapon record.
    const int sword = SaveLoad::SaveWeaponInfo(MakeHolySword(12, "試しの剣", {30, 10, 10, 10, 0}), 1, "");
    hub->UpdateBestWeaponID(sword);
    // Copies of the references, since the manager's own list is filled anew by the next run. They
    // turn false once the cats are destroyed.
    std::vector<engine::Ref<engine::GameObject>> cats(hub->m_enemyManager->m_noneEnemyAnimlList.begin(),
                                                      hub->m_enemyManager->m_noneEnemyAnimlList.end());
    ASSERT_EQ(cats.size(), 2u);
    // Days and clock are taken before the death, as the values the record and the stopped clock
    // are compared with.
    const float days = hub->m_passDayF();
    const uint32_t clock = hub->m_passTime;
    EXPECT_GE(clock, 11u);

    // Setting the flag is the whole trigger; the hub notices it in the next frame. The time is
    // noted before that frame so the wait is measured from the death.
    hub->GetPlayer()->m_isDeath = true;
    const float diedAt = engine::Time::time;
    run.host.Step();
    EXPECT_TRUE(hub->IsGameOver());
    EXPECT_EQ(SaveLoad::Load<int>(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID), sword);
    EXPECT_FLOAT_EQ(SaveLoad::Load<float>(SaveLoad::SAVE_KEY::DAYS), days);
    EXPECT_FALSE(SaveLoad::HasKey(SaveLoad::SAVE_KEY::HIGH_SCORE)) << "no score record on death";
    EXPECT_EQ(hub->m_audioManager->GetPlayBGMID(), static_cast<int>(AudioManager::ID_BGM::BGM6));

    // Slowed to 0.4 with the red flash, back to 1 after 0.4 s of game time, the layer 0.2 s later.
    run.host.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.4f);
    EXPECT_TRUE(hub->m_AlertRedImage->activeSelf());
    // At a scale of 0.4, the 0.4 s of game time take about 1 s unscaled, so the frame limit has to
    // cover the longer span.
    ASSERT_TRUE(run.host.RunUntil([] { return engine::Time::timeScale == 1.0f; }, 200));
    EXPECT_NEAR(engine::Time::time - diedAt, 0.4f, 0.1f);
    EXPECT_FALSE(hub->m_gameOverLayer->activeSelf());
    // A new starting point: the rest of the wait runs at normal speed and is measured on its own.
    const float normalAt = engine::Time::time;
    ASSERT_TRUE(run.host.RunUntil([hub] { return hub->m_gameOverLayer->activeSelf(); }, 200));
    EXPECT_NEAR(engine::Time::time - normalAt, 0.2f, 0.06f);
    run.host.Step();
    EXPECT_EQ(hub->m_nowScene, GameCommonManager::NOW_SCENE::GAMEOVER);
    auto* screen = hub->m_gameOverLayer->GetComponent<GameOverScene>();
    EXPECT_TRUE(screen->m_lastNewWeaponHighScore);
    EXPECT_TRUE(screen->m_lastNewDayHighScore);
    EXPECT_EQ(hub->m_passTime, clock) << "the clock stopped with the death";
    for (auto& cat : cats)
        EXPECT_FALSE(cat) << "the cats went with the enemies";

    // Retry runs the whole start again.
    run.host.StepSeconds(1.0f);
    ASSERT_TRUE(run.host.Tap("Canvas/GameOverLayer/RetryButton"));
    // Checked without a step in between: the tap itself must have started the run.
    EXPECT_EQ(hub->m_startStep, 1);
    // The values below are read only after the start sequence has gone through, since it is what
    // resets them.
    ASSERT_TRUE(run.RunToStep(13));
    EXPECT_FALSE(hub->m_gameOverLayer->activeSelf());
    // The one-second accumulator is not part of the reset, so what the last run left of it may
    // give one tick between the wake-up and the tutorial.
    EXPECT_LE(hub->m_score, 10.0f);
    EXPECT_EQ(hub->m_passDay, 1);
    EXPECT_LE(hub->m_passTime, 1u);
    EXPECT_EQ(hub->m_weaponScoreWeaponID, 0);
    EXPECT_FALSE(hub->GetPlayer()->m_isDeath) << "healed at the run start";
    EXPECT_FALSE(hub->IsGameOver());
    EXPECT_EQ(hub->m_enemyManager->m_noneEnemyAnimlList.size(), 2u) << "the wallet's cats come again";
}

// The counterpart to the test above: no sword is handed to the hub, so the weapon ID stays 0 and
// neither the flag nor the saved key may appear, while the days record is still written.
TEST(GameOverScenario, RunWithoutASwordIsNoNewBestSword) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    run.host.StepSeconds(2.0f);
    ASSERT_EQ(hub->m_weaponScoreWeaponID, 0);
    hub->GetPlayer()->m_isDeath = true;
    // Waits for the scene state rather than the layer, so the screen has been entered by the time
    // its flags are read.
    ASSERT_TRUE(
        run.host.RunUntil([hub] { return hub->m_nowScene == GameCommonManager::NOW_SCENE::GAMEOVER; }, 200));
    auto* screen = hub->m_gameOverLayer->GetComponent<GameOverScene>();
    EXPECT_FALSE(screen->m_lastNewWeaponHighScore);
    EXPECT_TRUE(screen->m_lastNewDayHighScore) << "the first days record is still new";
    EXPECT_FALSE(SaveLoad::HasKey(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID));
}

TEST(GameOverScenario, BackToTitleDuringTheDeathSequenceRestoresTheTimeScale) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    run.host.StepSeconds(2.0f);
    hub->GetPlayer()->m_isDeath = true;
    // Two frames, as in the first test: one to notice the death, one for the slowdown to show.
    run.host.Step(2);
    ASSERT_FLOAT_EQ(engine::Time::timeScale, 0.4f);
    EXPECT_FALSE(SaveLoad::HasKey(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID)) << "a run without a sword";

    run.host.PressKey(engine::KeyCode::Escape);
    run.host.Step();
    ASSERT_TRUE(run.PopupAt("Canvas/GeneralPopup"));
    // The pop-up gets half a second before its button is tapped.
    run.host.StepSeconds(0.5f);
    ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup/OK"));
    // Checked right after the tap, with no frame between: leaving the run must itself put the
    // scale back.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    // Longer than the rest of the death sequence could take, about 1 s slowed plus 0.2 s, so a
    // sequence still running would have shown its layer by now.
    run.host.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(hub->m_gameOverLayer->activeSelf()) << "the death sequence did not go on";
    EXPECT_EQ(hub->m_nowScene, GameCommonManager::NOW_SCENE::TITLE);
    EXPECT_TRUE(hub->m_openingLayer->activeSelf());
}

} // namespace
