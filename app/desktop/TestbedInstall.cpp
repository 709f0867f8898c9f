/*
 * Order matters here: the two save flags and the fake reachability are in place before the main
 * scene is built, so whatever reads them during the build gets these values.
 */
#include "app/desktop/TestbedInstall.h"

#include <memory>

#include "content/scenes/MainScene.h"
#include "engine/net/Reachability.h"
#include "engine/services/Services.h"
#include "game/core/save/SaveLoad.h"

namespace app {

void BuildTestbedMainScene(engine::Scene& _scene) {
    SaveLoad::Save(SaveLoad::SAVE_KEY::IS_NETWORK_AGREE, true);
    SaveLoad::Save(SaveLoad::SAVE_KEY::IS_FIRST_BOOT_ONECE, 1);
    engine::Services::Get().reachability = std::make_shared<engine::FakeReachability>(true);
    content::BuildMainScene(_scene);
}

} // namespace app
