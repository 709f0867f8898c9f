// "ShopScene" for driftblade_testbed: the real main scene with the gem shop opened on a wallet of a
// few thousand gems, as the title will open it, so a render test or a screenshot can show the shop.
#include "app/desktop/ShopScene.h"

#include "app/desktop/TestbedInstall.h"
#include "content/scenes/MainScene.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"

namespace app {

namespace {
class OpenShopAtStart : public engine::Component {
protected:
    void Start() override {
        GameCommonManager* hub = GameCommonManager::GetInstance();
        hub->m_purchaseManger->CreatePurchaseInfo("Video=0@Purchase=10@Gem=4500@Cat=2@");
        hub->GetOpeningLayer()->OnClick_Purchase();
    }
};
} // namespace

void RegisterShopScene() {
    engine::SceneManager::Register(
        "ShopScene",
        [](engine::Scene& _scene) {
            BuildTestbedMainScene(_scene);
            _scene.CreateGameObject("OpenShopAtStart")->AddComponent<OpenShopAtStart>();
        },
        true);
}

} // namespace app
