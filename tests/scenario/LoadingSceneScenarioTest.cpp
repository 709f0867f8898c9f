// The start-up scene: a tip, input off while loading, the bar, then the main scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/app/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/LoadingScene.h"
#include "unit/core/TempSaveStore.h"

namespace {

// Runs the loading scene in a headless host and checks its tip, the input switch, the bar, the
// change to the main scene and the scaler's match value. Each test builds its own host as a local,
// so the fixture's save store exists before the host and outlives it. The log switch is read
// before the store is built and put back in TearDown, so no test passes a changed setting on to
// the next.
class LoadingSceneScenario : public ::testing::Test {
protected:
    void TearDown() override { engine::Log::SetEnabled(m_logWasOn); }
    bool m_logWasOn = engine::Log::IsEnabled();
    TempSaveStore save;
};

TEST_F(LoadingSceneScenario, ShowsATipAndLoadsTheMainScene) {
    engine::HeadlessHost host("LoadingScene", 0.05f);
    auto* loading = host.scene().FindObjectOfType<LoadingScene>();
    ASSERT_TRUE(loading);
    const auto& tips = LoadingScene::m_tipsString;
    EXPECT_NE(std::find(tips.begin(), tips.end(), loading->m_tipsText->text), tips.end());
    EXPECT_FLOAT_EQ(loading->m_canvasScaler->matchWidthOrHeight, 0.0f) << "750 x 1334 matches the width";

    host.Step();
    EXPECT_TRUE(loading->loadingSetPref->activeSelf());
    EXPECT_FALSE(engine::ui::EventSystem::Of(host.scene()).enabled) << "no taps while loading";

    std::vector<float> bar;
    // The name is checked before the bar is read, because a step may replace the scene that owns
    // it; 40 frames of 0.05 s cap the wait at 2 s.
    for (int i = 0; i < 40 && engine::SceneManager::ActiveSceneName() != "MainScene"; ++i) {
        bar.push_back(loading->gage->value());
        host.Step();
    }
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "MainScene");
    for (float v : bar)
        EXPECT_TRUE(v < 0.9f || v == 1.0f) << "the bar jumps from the last progress to full, saw " << v;
    EXPECT_TRUE(engine::ui::EventSystem::Of(host.scene()).enabled);
    EXPECT_TRUE(GameCommonManager::GetInstance());
}

// One tip of the eleven, each as likely: over a hundred launches every one of them shows.
TEST_F(LoadingSceneScenario, EveryTipComesUp) {
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        // Seeded before the host is built, since the tip is already chosen when the constructor
        // returns. Fixed seeds make the outcome repeatable.
        engine::Random::Seed(seed);
        engine::HeadlessHost host("LoadingScene", 0.05f);
        seen.insert(host.scene().FindObjectOfType<LoadingScene>()->m_tipsText->text);
    }
    EXPECT_EQ(seen,
              std::set<std::string>(LoadingScene::m_tipsString.begin(), LoadingScene::m_tipsString.end()));
}

TEST_F(LoadingSceneScenario, TallerRatioMatchesTheHeight) {
    // 1080 / 1920 = 0.5625 is just above 750 / 1334, about 0.5622, so this screen is slightly
    // wider in proportion.
    engine::HeadlessHost host("LoadingScene", 0.05f, 1080, 1920);
    auto* loading = host.scene().FindObjectOfType<LoadingScene>();
    ASSERT_TRUE(loading);
    EXPECT_FLOAT_EQ(loading->m_canvasScaler->matchWidthOrHeight, 1.0f);
}

} // namespace
