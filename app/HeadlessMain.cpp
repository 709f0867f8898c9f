// Runs the game's main scene without a window for a few seconds and reports what happened.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

int main(int argc, char** argv) {
    const std::string sceneName = argc > 1 ? argv[1] : "MainScene";
    const float seconds = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 5.0f;
    if (!engine::SceneManager::Has(sceneName)) {
        std::fprintf(stderr, "no scene named %s\n", sceneName.c_str());
        return 1;
    }
    engine::HeadlessHost host(sceneName);
    host.StepSeconds(seconds);
    std::printf("ran scene %s for %.1f s of game time in %d frames; %zu objects alive\n",
                engine::SceneManager::ActiveSceneName().c_str(), engine::Time::time, engine::Time::frameCount,
                host.scene().ObjectCount());
    return 0;
}
