// A run start on the real main scene: the thirteen steps and their waits, the loading bar, the cats,
// the wake-up, the starter items and the first tutorial.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "MainSceneRun.h"
#include "engine/ui/CanvasGroup.h"
#include "game/characters/CharaBase.h"
#include "game/characters/EnemyManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/ui/ConstPosManager.h"
#include "game/core/util/ResourceManager.h"
#include "game/items/ItemPopManager.h"
#include "game/screens/ButtonManager.h"
#include "game/screens/PurchaseManager.h"
#include "game/world/IslandManager.h"

namespace {

TEST(RunStartScenario, TimelineOfTheRunStart) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    ASSERT_TRUE(hub);
    run.host.Step(2);
    EXPECT_EQ(hub->m_nowScene, GameCommonManager::NOW_SCENE::TITLE);
    EXPECT_TRUE(hub->IsGameOver());
    EXPECT_FALSE(run.host.Find("DebugCanvas")->activeSelf()) << "the developer panel is hidden";
    ASSERT_TRUE(hub->m_purchaseManger->CreatePurchaseInfo("Video=0@Purchase=0@Gem=10@Cat=4@"));

    hub->StartGame();
    hub->StartGame(); // a second start while the first runs is ignored
    EXPECT_EQ(hub->m_startStep, 1);
    EXPECT_EQ(hub->m_nowScene, GameCommonManager::NOW_SCENE::GAME);
    EXPECT_TRUE(hub->m_loadingImage->activeSelf());
    EXPECT_FLOAT_EQ(hub->m_loadingImage->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f);

    std::map<int, float> stepAt{{1, run.Now()}};
    std::vector<float> bars{run.Bar()};
    bool resourcesDoneAtStep4 = false;
    float islandsDoneAt = -1.0f;
    std::vector<float> catShownAt;
    std::vector<engine::Ref<engine::GameObject>> cats;
    // Where the player stood when the starter items were dropped around it: it settles onto the
    // ground afterwards.
    glm::vec3 playerAtDrop(0.0f);
    auto each = [&] {
        if (!stepAt.count(hub->m_startStep)) {
            // Steps without a wait between them share a frame.
            for (int st = stepAt.rbegin()->first + 1; st <= hub->m_startStep; ++st)
                stepAt[st] = run.Now();
            if (hub->m_startStep == 4) resourcesDoneAtStep4 = hub->m_resManager->IsResLoaded();
            if (hub->m_startStep == 12) playerAtDrop = hub->Player->transform()->position();
            if (hub->m_startStep == 10)
                for (auto& c : hub->m_enemyManager->m_noneEnemyAnimlList)
                    cats.push_back(c);
        }
        if (islandsDoneAt < 0.0f && hub->m_startStep >= 4 && hub->m_islandManager->IsLoadedAllIsland())
            islandsDoneAt = run.Now();
        if (bars.back() != run.Bar() && run.Bar() >= 0.0f &&
            hub->m_loadingImage->Find("Slider")->activeSelf())
            bars.push_back(run.Bar());
        for (size_t i = 0; i < cats.size(); ++i)
            if (catShownAt.size() == i && cats[i] && cats[i]->activeSelf()) catShownAt.push_back(run.Now());
    };
    ASSERT_TRUE(run.RunToStep(13, each));
    for (int i = 0; i < 80; ++i) {
        run.host.Step();
        each();
    }

    // Steps and waits (one frame is 0.05 s; a wait ends in the first frame past it).
    const float f = MainSceneRun::kFrame + 1e-3f;
    EXPECT_NEAR(stepAt[2] - stepAt[1], 0.2f, f);
    EXPECT_EQ(stepAt[3], stepAt[2]) << "step 3 follows in the same frame";
    EXPECT_TRUE(resourcesDoneAtStep4) << "the preloads were waited for";
    for (int s : {5, 8, 9, 10})
        EXPECT_NEAR(stepAt[s] - stepAt[s - 1], 0.1f, f) << "step " << s;
    // Step 5 waits for the day's islands: six creations of 0.3 s each, then its own 0.1 s.
    ASSERT_GE(islandsDoneAt, 0.0f);
    EXPECT_GE(islandsDoneAt - stepAt[4], 6 * 0.3f);
    EXPECT_NEAR(stepAt[6] - islandsDoneAt, 0.1f, f) << "step 6 follows the last island";
    // Step 7 waits for the day's beasts: one a frame on every animal island but home.
    int beasts = 0;
    for (const auto& island : hub->m_islandManager->m_createIslandList)
        if (island->m_islandInfo->m_islandType == IslandInfo::IslandType::ANIMAL_ISLAND &&
            island->m_islandInfo->m_isLandID != IslandManager::HOME_ISLAND_ID)
            beasts += island->m_islandInfo->m_maxEnemyNum;
    EXPECT_GT(beasts, 0);
    EXPECT_NEAR(stepAt[7] - stepAt[6], beasts * MainSceneRun::kFrame, f) << "one beast a frame";
    EXPECT_NEAR(stepAt[11] - stepAt[10], 3.0f, f);
    EXPECT_NEAR(stepAt[12] - stepAt[11], 1.0f, f);
    EXPECT_NEAR(stepAt[13] - stepAt[12], 0.5f, f);
    EXPECT_EQ(bars, (std::vector<float>{0.0f, 0.2f, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f}));

    // The cats of the wallet, shown 0, 0.5, 1.5 and 3 s after step 10 and listed for clearing.
    ASSERT_EQ(cats.size(), 4u);
    ASSERT_EQ(catShownAt.size(), 4u);
    const float expected[] = {0.0f, 0.5f, 1.5f, 3.0f};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(catShownAt[i] - stepAt[10], expected[i], 2 * f) << "cat " << i;
    EXPECT_EQ(hub->m_enemyManager->m_noneEnemyAnimlList.size(), 4u);

    // The overlay is gone, the day's table loaded, the music chosen, the player stands upright.
    EXPECT_FALSE(hub->m_loadingImage->activeSelf());
    ASSERT_TRUE(hub->m_textLoader);
    EXPECT_FALSE(hub->m_textLoader->m_columnInfoList.empty());
    EXPECT_EQ(hub->m_audioManager->GetPlayBGMID(), static_cast<int>(AudioManager::ID_BGM::BGM2));
    EXPECT_EQ(hub->GetPlayer()->nowAnimState, CharaBase::STATE_PLAYER::IDLE);
    const glm::vec3 euler = hub->Player->transform()->localEulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 0.5f);
    EXPECT_NEAR(euler.y, 75.0f, 0.5f);

    // The run is on; five starter items fell around the player onto the home island; the first
    // tutorial pauses.
    EXPECT_FALSE(hub->IsGameOver());
    const auto& homeItems = hub->m_ItemPopManager->GetPopItemByIsland().at(12);
    ASSERT_EQ(homeItems.size(), 5u);
    using T = Item::TYPE_ITEM;
    const T kinds[] = {T::STONE, T::BLANCH, T::HOME_MEATS, T::HOME_MEATS, T::MEAT};
    const glm::vec3 player = playerAtDrop;
    const glm::vec3 offsets[] = {{-5, 10, 6}, {-10, 10, 8}, {-15, 10, 9}, {-16, 10, 10}, {-13, 10, 10}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(homeItems[i]);
        const Item& item = homeItems[i]->m_item;
        EXPECT_EQ(item.m_itemType, kinds[i]);
        EXPECT_TRUE(item.m_canGet);
        EXPECT_EQ(item.m_islandID, 12);
        // Dropped from above: x and z as placed, falling since.
        const glm::vec3 at = homeItems[i]->transform()->position();
        EXPECT_NEAR(at.x, player.x + offsets[i].x, 1e-3f);
        EXPECT_NEAR(at.z, player.z + offsets[i].z, 1e-3f);
        EXPECT_LE(at.y, player.y + offsets[i].y + 1e-3f);
    }
    EXPECT_EQ(hub->m_flavorText->text, "ここは…どこ…？");
    EXPECT_TRUE(hub->IsGamePause());
    ASSERT_TRUE(run.PopupAt("Canvas/Tutorial_HP"));
    EXPECT_TRUE(hub->GetBlockBG(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_2000)->activeSelf());
    EXPECT_FALSE(hub->m_openingLayer->activeSelf());

    // OK resumes and pops in the item buttons; the crafting hint follows 3 s of unpaused time after step 12.
    ASSERT_TRUE(run.host.Tap("Canvas/Tutorial_HP/OK"));
    EXPECT_FALSE(hub->IsGamePause());
    run.host.StepSeconds(0.5f);
    EXPECT_TRUE(hub->m_buttonManager->m_itemButtonGroup->gameObject()->activeSelf());
    const float resumedAt = run.Now();
    Popup* hint = nullptr;
    while (!hint && run.Now() - resumedAt < 5.0f) {
        run.host.Step();
        hint = run.PopupAt("Canvas/GeneralPopup_noBtn");
    }
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->m_text->text, "石\u00A0と\u00A0木\u00A0を合成して\u00A0武器を作りましょう");
    EXPECT_EQ(hint->m_posID(), 1);
}

TEST(RunStartScenario, WalletWithoutCatsReleasesNone) {
    MainSceneRun run;
    run.host.Step(2);
    run.hub->m_purchaseManger->CreatePurchaseInfo("Video=0@Purchase=0@Ids=@");
    run.hub->StartGame();
    ASSERT_TRUE(run.RunToStep(13));
    EXPECT_TRUE(run.hub->m_enemyManager->m_noneEnemyAnimlList.empty());
}

// A session that saves nothing says so on screen at the run's start, mid-screen over the loading
// overlay, and is gone before the first tutorial opens there. An oversized file is named and left.
TEST(RunStartScenario, ASessionThatSavesNothingSaysSoAtTheRunStart) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        bool tooLarge;
    };
    for (const Case& c : {Case{"a save too large to read", true}, Case{"a second instance", false}}) {
        SCOPED_TRACE(c.name);
        MainSceneRun run;
        GameCommonManager* hub = run.hub;
        run.host.Step(2);
        std::unique_ptr<engine::SaveStore> first;
        if (c.tooLarge) {
            // Sparse: its size is all that matters.
            std::ofstream(run.save.File()).close();
            fs::resize_file(run.save.File(), 200u << 20);
            run.save.Reopen();
        } else {
            first = std::make_unique<engine::SaveStore>(run.save.File());
            ASSERT_TRUE(first->LockFolder());
            run.save.Reopen();
            EXPECT_FALSE(run.save.Store().LockFolder());
        }
        hub->StartGame();
        run.host.Step();
        Popup* notice = run.PopupAt("Canvas/GeneralPopup_noBtn_big");
        ASSERT_TRUE(notice);
        EXPECT_EQ(ConstPosManager::Instance()->m_usingList()[GameCommonManager::SAVE_NOTICE_SLOT].Get(),
                  notice->gameObject());
        const std::string& text = notice->m_text->text;
        if (c.tooLarge) {
            EXPECT_NE(text.find("大きすぎて"), std::string::npos) << text;
            EXPECT_NE(text.find(run.save.File().string()), std::string::npos) << "where it is: " << text;
            EXPECT_NE(text.find("を別のフォルダへ移してから"), std::string::npos) << "what to do: " << text;
        } else {
            EXPECT_EQ(text, SaveLoad::TEXT_SAVE_IN_USE);
        }
        ASSERT_TRUE(run.RunToStep(13));
        EXPECT_FALSE(run.PopupAt("Canvas/GeneralPopup_noBtn_big")) << "gone before the tutorial";

        SaveLoad::Save(SaveLoad::SAVE_KEY::HIGH_SCORE, 10);
        if (c.tooLarge) {
            EXPECT_EQ(fs::file_size(run.save.File()), 200u << 20) << "the file is never discarded";
        }
    }
}

TEST(RunStartScenario, BackToTitleDuringTheRunStartStopsIt) {
    MainSceneRun run;
    run.host.Step(2);
    run.hub->StartGame();
    ASSERT_TRUE(run.RunToStep(6));
    run.host.PressKey(engine::KeyCode::Escape);
    run.host.Step();
    ASSERT_TRUE(run.PopupAt("Canvas/GeneralPopup"));
    run.host.StepSeconds(0.5f);
    ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup/OK"));
    const int stoppedAt = run.hub->m_startStep;
    run.host.StepSeconds(6.0f);
    EXPECT_EQ(run.hub->m_startStep, stoppedAt) << "the run start went no further";
    EXPECT_FALSE(run.hub->IsStartingGame());
    EXPECT_TRUE(run.hub->IsGameOver());
    EXPECT_EQ(run.hub->m_nowScene, GameCommonManager::NOW_SCENE::TITLE);
    EXPECT_TRUE(run.hub->m_openingLayer->activeSelf());
    EXPECT_EQ(run.hub->m_audioManager->GetPlayBGMID(), static_cast<int>(AudioManager::ID_BGM::BGM1));
    EXPECT_FLOAT_EQ(run.hub->m_audioManager->audioSourceBGM->volume, 0.3f);

    // A new start runs from the beginning.
    run.hub->StartGame();
    EXPECT_EQ(run.hub->m_startStep, 1);
    EXPECT_TRUE(run.RunToStep(13));
}

TEST(RunStartScenario, BackToTitleLeavesNoTimedStepsOfTheStoppedStart) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    // Back to the title while the crafting hint is still pending.
    run.host.StepSeconds(1.0f);
    run.host.PressKey(engine::KeyCode::Escape);
    run.host.Step();
    run.host.StepSeconds(0.5f);
    ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup/OK"));
    run.host.Step();

    // The next start resumes the game in its fourth step, as the house does.
    hub->StartGame();
    ASSERT_TRUE(run.RunToStep(4));
    hub->Resume();
    for (int i = 0; i < 400 && hub->m_startStep < 12; ++i) {
        run.host.Step();
        EXPECT_FALSE(run.PopupAt("Canvas/GeneralPopup_noBtn")) << "no hint of the old run during the start";
    }
    EXPECT_EQ(hub->m_startStep, 12);
}

TEST(RunStartScenario, BackToTitleWhileTheOverlayFadesKeepsTheNextOverlay) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    hub->StartGame();
    ASSERT_TRUE(run.RunToStep(10));
    run.host.PressKey(engine::KeyCode::Escape);
    run.host.StepSeconds(0.5f);
    ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup/OK"));
    run.host.StepSeconds(0.5f);
    ASSERT_EQ(hub->m_nowScene, GameCommonManager::NOW_SCENE::TITLE);

    hub->StartGame();
    ASSERT_EQ(hub->m_startStep, 1);
    ASSERT_TRUE(run.RunToStep(4));
    hub->Resume(); // as the house does in this step
    for (int i = 0; i < 200 && hub->m_startStep < 10; ++i) {
        run.host.Step();
        if (hub->m_startStep >= 10) break; // its own fade has begun
        ASSERT_TRUE(hub->m_loadingImage->activeSelf()) << "the overlay stays while loading";
        EXPECT_GT(hub->m_loadingImage->GetComponent<engine::ui::CanvasGroup>()->alpha, 0.99f);
    }
    EXPECT_EQ(hub->m_startStep, 10);
}

} // namespace
