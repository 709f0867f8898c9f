/*
 * Registers a scene whose builder logs one warning and then blocks the thread it runs on for a
 * full minute, adding no objects.
 */
#include "app/desktop/SlowLoadScene.h"

#include <chrono>
#include <thread>

#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace app {

void RegisterSlowLoadScene() {
    engine::SceneManager::Register(
        kSlowLoadSceneName,
        [](engine::Scene&) {
            engine::Log::PlatformWarn("slow load: building for 60 s");
            std::this_thread::sleep_for(std::chrono::seconds(60));
        },
        false);
}

} // namespace app
