// Runs the game without a window and reports what happened. On the main scene it starts a run as the
// title's start touch would, answers the first tutorial and plays on, then reports the day clock.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/OpeningScene.h"

namespace {

int RunOtherScene(const std::string& _sceneName, float _seconds) {
    engine::HeadlessHost host(_sceneName);
    host.StepSeconds(_seconds);
    std::printf("ran scene %s for %.1f s of game time in %d frames; %zu objects alive\n",
                engine::SceneManager::ActiveSceneName().c_str(), engine::Time::time, engine::Time::frameCount,
                host.scene().ObjectCount());
    return 0;
}

int RunMainScene(float _seconds) {
    engine::HeadlessHost host("MainScene");
    host.Step(2);
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (!hub) {
        std::fprintf(stderr, "the main scene has no game hub\n");
        return 1;
    }
    std::printf("title: scene %d, game over %d\n", static_cast<int>(hub->m_nowScene), hub->IsGameOver());
    if (!host.Tap("Canvas/OpeningLayer/TouchStart")) {
        std::fprintf(stderr, "no start plate on the title\n");
        return 1;
    }
    const float tapped = engine::Time::time;
    if (!host.RunUntil([hub] { return hub->m_startStep >= 13; }, 100000)) {
        std::fprintf(stderr, "the run start did not finish (step %d)\n", hub->m_startStep);
        return 1;
    }
    std::printf("run start done %.2f s after the start touch; paused for the first tutorial: %d\n",
                engine::Time::time - tapped, hub->IsGamePause());
    host.StepSeconds(0.5f);
    if (!host.Tap("Canvas/Tutorial_HP/OK")) {
        std::fprintf(stderr, "no tutorial to answer\n");
        return 1;
    }
    const float runStart = engine::Time::time;
    bool answeredGoHome = false;
    while (engine::Time::time - runStart < _seconds) {
        host.Step();
        // The evening tutorial pauses the game until its close button is pressed.
        if (!answeredGoHome && hub->IsGamePause() && host.Find("Canvas/Tutorial_go_home")) {
            host.StepSeconds(0.5f);
            answeredGoHome = host.Tap("Canvas/Tutorial_go_home/Close");
            std::printf("evening tutorial at clock %u answered: %d\n", hub->m_passTime, answeredGoHome);
        }
    }
    std::printf("played %.1f s: day %d, clock %u, night %d, score %.0f, days record %.2f, paused %d\n",
                engine::Time::time - runStart, hub->m_passDay, hub->m_passTime, hub->m_isNight, hub->m_score,
                hub->m_passDayF(), hub->IsGamePause());
    std::printf("%d frames in all; %zu objects alive\n", engine::Time::frameCount,
                host.scene().ObjectCount());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string sceneName = argc > 1 ? argv[1] : "MainScene";
    if (!engine::SceneManager::Has(sceneName)) {
        std::fprintf(stderr, "no scene named %s\n", sceneName.c_str());
        return 1;
    }
    if (sceneName == "MainScene")
        return RunMainScene(argc > 2 ? static_cast<float>(std::atof(argv[2])) : 110.0f);
    return RunOtherScene(sceneName, argc > 2 ? static_cast<float>(std::atof(argv[2])) : 5.0f);
}
