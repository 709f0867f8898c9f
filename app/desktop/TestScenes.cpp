// The render tests' and benchmarks' own scenes, built only into driftblade_testbed and the desktop bench:
// the game itself never shows them.
#include "app/desktop/CraftBoardScene.h"
#include "app/desktop/DemoScene.h"
#include "app/desktop/ItemScreenScene.h"
#include "app/desktop/MaterialBoardScene.h"
#include "app/desktop/ShopScene.h"
#include "app/desktop/SlowLoadScene.h"
#include "app/desktop/StagedDeathScene.h"
#include "app/desktop/SwordScreensScene.h"
#include "app/desktop/TextChurnScene.h"

namespace {
const bool s_registered = [] {
    app::RegisterCraftBoardScene();
    app::RegisterDemoScene();
    app::RegisterItemScreenScenes();
    app::RegisterMaterialBoardScene();
    app::RegisterSlowLoadScene();
    app::RegisterSwordScreensScenes();
    app::RegisterTextChurnScene();
    app::RegisterShopScene();
    app::RegisterStagedDeathScene();
    return true;
}();
} // namespace
