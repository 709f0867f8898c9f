// Pause and resume, the back-key matrix, and the records a run leaves behind.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/services/Quit.h"
#include "engine/storage/AtomicFile.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/save/SaveLoad.h"
#include "unit/core/SwordTestUtil.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using NOW_SCENE = GameCommonManager::NOW_SCENE;

TEST(HubPause, PausesEnemiesPlayerAndTheTweensThatExist) {
    MainSceneWorld w;
    EnemyAI* enemy = w.AddEnemy(glm::vec3(0.0f, 0.0f, 10.0f));
    float before = 0.0f, after = 0.0f;
    engine::Tweens::To([&] { return before; }, [&](float _v) { before = _v; }, 1.0f, 1.0f);
    int routineSteps = 0;
    // The lambda stays in a named variable because a coroutine lambda's captures live in the
    // closure object, not in the coroutine frame; calling a temporary would leave routineSteps out
    // of reach once the routine resumes.
    auto counter = [&routineSteps]() -> engine::Routine {
        for (;;) {
            ++routineSteps;
            co_await engine::NextFrame();
        }
    };
    w.hub->StartCoroutine(counter());
    w.host.Frame(0.1f);
    const float frozen = before;

    // Pause stops only the tweens alive at the moment of the call. It neither lowers
    // Time::timeScale nor holds coroutines, so a tween started during the pause still plays.
    w.hub->Pause();
    EXPECT_TRUE(w.hub->IsGamePause());
    EXPECT_TRUE(enemy->m_isPause);
    EXPECT_TRUE(w.body->m_isPause);
    EXPECT_TRUE(w.controller->m_isPause);
    engine::Tweens::To([&] { return after; }, [&](float _v) { after = _v; }, 1.0f, 0.5f);
    const int stepsAtPause = routineSteps;
    // One second is as long as the old tween's whole run, so it would have reached 1 had Pause
    // missed it.
    w.host.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(before, frozen) << "a tween that existed is paused";
    EXPECT_FLOAT_EQ(after, 1.0f) << "a tween made while paused runs";
    EXPECT_GT(routineSteps, stepsAtPause) << "routines run on";
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);

    w.hub->Resume();
    EXPECT_FALSE(w.hub->IsGamePause());
    EXPECT_FALSE(enemy->m_isPause);
    EXPECT_FALSE(w.body->m_isPause);
    EXPECT_FALSE(w.controller->m_isPause);
    w.host.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(before, 1.0f);
}

struct BackKeyCase {
    const char* name;
    NOW_SCENE scene;
    bool pausedBefore;
    bool menuOpen;
    const char* question; // the text of the question shown, or null for none
    // Read only when menuOpen is set: true means the stack of two layers must shrink to one.
    bool menuClosed;
    bool cancelResumes;
};

class HubBackKeyTest : public ::testing::TestWithParam<BackKeyCase> {};

TEST_P(HubBackKeyTest, Matrix) {
    const BackKeyCase& c = GetParam();
    MainSceneWorld w(c.scene == NOW_SCENE::TITLE ? MainSceneWorld::Start::Title
                                                 : MainSceneWorld::Start::InGame);
    w.hub->m_nowScene = c.scene;
    if (c.scene != NOW_SCENE::TITLE) w.StartRunAt(10, c.scene);
    // Two layers are stacked, so that closing just the top one leaves 1 and can be told from
    // clearing the stack.
    if (c.menuOpen) w.opening->m_openLayerIDStack = {1, 2};
    if (c.pausedBefore) w.hub->Pause();
    w.host.PressKey(engine::KeyCode::Escape);
    w.host.Step();
    EXPECT_TRUE(w.hub->IsGamePause()) << "the back key always pauses";
    engine::GameObject* popup = w.CanvasChild("GeneralPopup");
    if (!c.question) {
        EXPECT_FALSE(popup);
    } else {
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->GetComponent<Popup>()->m_text->text, c.question);
    }
    if (c.menuOpen) {
        EXPECT_EQ(w.opening->m_openLayerIDStack.size(), c.menuClosed ? 1u : 2u);
    }
    if (popup) {
        w.host.StepSeconds(0.5f);
        popup->GetComponent<Popup>()->m_button_cancel->Press();
        // Cancel undoes only a pause that the key itself made: title_quit resumes, while
        // title_quit_already_paused stays paused.
        EXPECT_EQ(w.hub->IsGamePause(), !c.cancelResumes);
    }
    w.host.Step(2);
    if (!popup) {
        EXPECT_TRUE(w.hub->IsGamePause()) << "nothing resumes";
    }
}

// Asks whether to quit the game.
const char* const kQuit = "ゲームを終了しますか？";
// Asks whether to end the game and go back to the opening screen, and warns that the records are
// not saved.
const char* const kBackHome = "ゲームを終了してオープニング画面に戻りますか？\n(記録は保存されません)";

// An earlier pause matters differently by scene: on the title the question still comes, in a run
// it does not. With a title menu open the key closes one layer instead of asking. The name of each
// row becomes part of the test name, so names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Scenes, HubBackKeyTest,
    ::testing::Values(BackKeyCase{"title_quit", NOW_SCENE::TITLE, false, false, kQuit, false, true},
                      BackKeyCase{"title_quit_already_paused", NOW_SCENE::TITLE, true, false, kQuit, false,
                                  false},
                      BackKeyCase{"title_menu_open", NOW_SCENE::TITLE, false, true, nullptr, true, false},
                      BackKeyCase{"run", NOW_SCENE::GAME, false, false, kBackHome, false, true},
                      BackKeyCase{"run_already_paused", NOW_SCENE::GAME, true, false, nullptr, false, false},
                      BackKeyCase{"boss", NOW_SCENE::BOSS, false, false, kBackHome, false, true},
                      BackKeyCase{"game_over", NOW_SCENE::GAMEOVER, false, false, kBackHome, false, true}),
    [](const auto& _info) { return std::string(_info.param.name); });

TEST(HubBackKey, QuitQuestionOkResumesAndQuits) {
    MainSceneWorld w(MainSceneWorld::Start::Title);
    auto quit = std::make_shared<engine::FakeQuit>();
    auto& services = engine::Services::Get();
    const std::shared_ptr<engine::IQuit> before = services.quit;
    // Installed before the button is pressed, so the quit goes to the counting fake; the service
    // it replaces is held in before and put back at the end.
    services.quit = quit;
    w.hub->m_nowScene = NOW_SCENE::TITLE;
    w.host.PressKey(engine::KeyCode::Escape);
    w.host.Step();
    engine::GameObject* popup = w.CanvasChild("GeneralPopup");
    ASSERT_TRUE(popup);
    w.host.StepSeconds(0.5f);
    popup->GetComponent<Popup>()->m_button_ok->Press();
    EXPECT_EQ(quit->Calls(), 1);
    EXPECT_FALSE(w.hub->IsGamePause());
    services.quit = before;
}

TEST(HubRecords, GameOverByClearSavesTheScoreRecordToo) {
    MainSceneWorld w;
    w.StartRunAt(50);
    w.hub->m_passDay = 11;
    w.hub->m_score = 1234.9f;
    const int playing = w.audio->GetPlayBGMID();
    w.hub->GameOverByClear();
    EXPECT_TRUE(w.hub->IsGameOver());
    // The float score is stored as an int with its fraction dropped: 1234.9 becomes 1234, not
    // 1235.
    EXPECT_EQ(SaveLoad::Load<int>(SaveLoad::SAVE_KEY::HIGH_SCORE), 1234);
    // Days are whole days plus the share of the 100-unit day clock: 11 + 50 / 100 = 11.5.
    EXPECT_FLOAT_EQ(SaveLoad::Load<float>(SaveLoad::SAVE_KEY::DAYS), 11.5f);
    EXPECT_FALSE(SaveLoad::HasKey(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID)) << "no sword saved, no best sword";
    EXPECT_EQ(w.audio->GetPlayBGMID(), playing) << "the music stays";
}

TEST(HubRecords, DeathSavesTheBestSwordAndDaysButNotTheScore) {
    MainSceneWorld w;
    const int id = SaveLoad::SaveWeaponInfo(MakeHolySword(9, "剣", {40, 10, 10, 10, 0}), 1, "");
    w.StartRunAt(50);
    w.hub->m_passDay = 2;
    w.hub->m_score = 500.0f;
    w.hub->UpdateBestWeaponID(id);
    // No ending is called here: the hub notices the flag during the next frame and ends the run
    // itself.
    w.body->m_isDeath = true;
    w.host.Frame(0.1f);
    EXPECT_EQ(SaveLoad::Load<int>(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID), id);
    EXPECT_FLOAT_EQ(SaveLoad::Load<float>(SaveLoad::SAVE_KEY::DAYS), 2.5f);
    EXPECT_FALSE(SaveLoad::HasKey(SaveLoad::SAVE_KEY::HIGH_SCORE));
    EXPECT_EQ(w.audio->GetPlayBGMID(), static_cast<int>(AudioManager::ID_BGM::BGM6));
}

// A death saves the best sword, the lists and the days: one write, and a failed one changes none.
TEST(HubRecords, RunEndRecordsLandInOneWriteOrNotAtAll) {
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing write" : "write");
        MainSceneWorld w;
        const int id = SaveLoad::SaveWeaponInfo(MakeHolySword(9, "剣", {40, 10, 10, 10, 0}), 1, "");
        int writes = 0;
        // Set after the sword is saved, so that write is not counted. The hook counts Replace
        // steps and returns true to make one fail; other steps pass untouched.
        engine::AtomicFile::SetFaultHook([&](engine::AtomicFile::Step _step) {
            if (_step != engine::AtomicFile::Step::Replace) return false;
            ++writes;
            return fail;
        });
        w.StartRunAt(50);
        w.hub->m_passDay = 2;
        w.hub->UpdateBestWeaponID(id);
        SaveLoad::m_saveInfo_killEnemyList.Set(3, 1);
        w.body->m_isDeath = true;
        w.host.Frame(0.1f);
        // Removed before the store is reopened, as the hook refers to locals of this loop pass.
        engine::AtomicFile::SetFaultHook(nullptr);
        // Holds for the failing pass too: the hook counts before it fails the step, so a second
        // attempt would make 2.
        EXPECT_EQ(writes, 1);
        // Reopening makes the checks read what reached the file, not values still held in memory;
        // the kill list has to be loaded again separately.
        w.save.Reopen();
        SaveLoad::LoadDictionaryData();
        EXPECT_EQ(SaveLoad::HasKey(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID), !fail);
        EXPECT_EQ(SaveLoad::HasKey(SaveLoad::SAVE_KEY::DAYS), !fail);
        EXPECT_EQ(SaveLoad::m_saveInfo_killEnemyList.Contains(3), !fail);
    }
}

TEST(HubRecords, ClearedRunRecordsLandInOneWriteOrNotAtAll) {
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing write" : "write");
        MainSceneWorld w;
        const int id = SaveLoad::SaveWeaponInfo(MakeHolySword(9, "剣", {40, 10, 10, 10, 0}), 1, "");
        int writes = 0;
        engine::AtomicFile::SetFaultHook([&](engine::AtomicFile::Step _step) {
            if (_step != engine::AtomicFile::Step::Replace) return false;
            ++writes;
            return fail;
        });
        w.StartRunAt(50);
        w.hub->m_passDay = 4;
        w.hub->m_score = 800.0f;
        w.hub->UpdateBestWeaponID(id);
        // No frame runs between this call and the count below, so the single write has to happen
        // inside GameOverByClear.
        w.hub->GameOverByClear();
        engine::AtomicFile::SetFaultHook(nullptr);
        EXPECT_EQ(writes, 1);
        w.save.Reopen();
        EXPECT_EQ(SaveLoad::HasKey(SaveLoad::SAVE_KEY::HIGH_SCORE), !fail);
        EXPECT_EQ(SaveLoad::HasKey(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID), !fail);
        EXPECT_EQ(SaveLoad::HasKey(SaveLoad::SAVE_KEY::DAYS), !fail);
    }
}

// UpdateBestWeaponID is not called in this run, so the death must leave the key absent and not
// store an id of 0.
TEST(HubRecords, RunWithoutSwordIsNoNewBestSword) {
    MainSceneWorld w;
    w.StartRunAt(10);
    w.body->m_isDeath = true;
    w.host.Frame(0.1f);
    EXPECT_TRUE(w.hub->IsGameOver());
    EXPECT_FALSE(SaveLoad::HasKey(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID));
}

} // namespace
