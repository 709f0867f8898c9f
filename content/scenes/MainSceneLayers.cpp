// The screen layers of the main canvas, the dimming backgrounds, the red alert, the loading overlay
// and the developer panel's canvas.
#include "content/scenes/MainSceneParts.h"
#include "content/ui/ItemScreens.h"
#include "content/ui/NightScreens.h"
#include "content/ui/ShopLayout.h"
#include "content/ui/SwordScreens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Node.h"
#include "engine/ui/Slider.h"
#include "game/core/ui/DebugManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"

namespace content {

namespace {
using engine::ui::Node;
const glm::vec4 kWhite(1.0f);
const glm::vec4 kLayerBG(0.08f, 0.1f, 0.14f, 0.92f);
const glm::vec4 kButton(0.95f, 0.75f, 0.3f, 1.0f);

OpeningScene* BuildTitleLayer(const Node& _canvas) {
    Node layer = Node(_canvas, "OpeningLayer").Stretch();
    OpeningScene* opening = layer.go()->AddComponent<OpeningScene>();
    engine::Ref<OpeningScene> ref = opening;
    Node(layer, "TouchStart").Stretch().Image(glm::vec4(0.0f)).Button([ref] {
        if (ref) ref->StartGame();
    });
    Node(layer, "StartText")
        .Anchor({0.5f, 0.3f})
        .Size(600, 80)
        .Text("TOUCH START", 44, kWhite)
        .Raycast(false);
    return opening;
}

void BuildGameOverLayer(const Node& _canvas) {
    Node layer = Node(_canvas, "GameOverLayer").Stretch().Image(kLayerBG).Active(false);
    GameOverScene* screen = layer.go()->AddComponent<GameOverScene>();
    engine::Ref<GameOverScene> ref = screen;
    Node(layer, "Title").Anchor({0.5f, 0.8f}).Size(600, 100).Text("GAME OVER", 64, kWhite);
    Node(layer, "ScoreText").Anchor({0.5f, 0.6f}).Size(600, 80).Text("0", 48, kWhite);
    Node retry = Node(layer, "RetryButton")
                     .Anchor({0.5f, 0.25f})
                     .Size(260, 100)
                     .Pos(-150, 0)
                     .Image(kButton)
                     .Button([ref] {
                         if (ref) ref->OnClick_retry();
                     });
    Node(retry, "Text").Stretch().Text("RETRY", 36, glm::vec4(0, 0, 0, 1)).Raycast(false);
    Node home = Node(layer, "HomeButton")
                    .Anchor({0.5f, 0.25f})
                    .Size(260, 100)
                    .Pos(150, 0)
                    .Image(kButton)
                    .Button([ref] {
                        if (ref) ref->OnClick_home();
                    });
    Node(home, "Text").Stretch().Text("HOME", 36, glm::vec4(0, 0, 0, 1)).Raycast(false);
    Node swords = Node(layer, "SwordListButton")
                      .Anchor({0.5f, 0.25f})
                      .Size(560, 90)
                      .Pos(0, 130)
                      .Image(glm::vec4(0.55f, 0.56f, 0.6f, 1.0f))
                      .Button([ref] {
                          if (ref) ref->OnClick_weaponList();
                      });
    Node(swords, "Text").Stretch().Text("聖剣リスト", 36, glm::vec4(0.1f, 0.1f, 0.12f, 1)).Raycast(false);
}

Node FullScreen(const Node& _canvas, const char* _name, const glm::vec4& _color) {
    return Node(_canvas, _name).Stretch().Image(_color).Active(false);
}
} // namespace

void BuildScreenLayers(engine::Scene& _scene, engine::GameObject* _canvasObj) {
    Node canvas = Node::Wrap(_canvasObj);
    // The house's dimming darkens the world under the in-game display: the house buttons and the
    // gauges stay bright and tappable over it.
    Node houseDim = FullScreen(canvas, "BlockBG_1000", glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));
    if (engine::Transform* gameUI = _canvasObj->transform()->Find("GameUI"))
        houseDim.go()->transform()->SetSiblingIndex(gameUI->GetSiblingIndex());
    BuildItemLayer(canvas);
    BuildCraftLayer(canvas);
    BuildEndingLayer(canvas);
    OpeningScene* opening = BuildTitleLayer(canvas);
    BuildGameOverLayer(canvas);
    BuildWeaponListLayer(canvas);
    BuildShopLayer(canvas, *opening, *_scene.FindObjectOfType<PurchaseManager>());
}

void BuildOverlays(engine::Scene&, engine::GameObject* _canvasObj) {
    Node canvas = Node::Wrap(_canvasObj);
    FullScreen(canvas, "BlockBG_2000", glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
    // Both open over the dimming background the sleep and recipe buttons switch on.
    BuildNextDayInfoLayer(canvas);
    BuildItemRecipeLayer(canvas);
    BuildWordCreateLayer(canvas);
    FullScreen(canvas, "AlertRedImage", glm::vec4(1.0f, 0.0f, 0.0f, 0.0f)).Raycast(false);

    Node loading = Node(canvas, "LoadingImage")
                       .Stretch()
                       .Image(glm::vec4(0.02f, 0.02f, 0.05f, 1.0f))
                       .Group(1.0f)
                       .Active(false);
    Node slider =
        Node(loading, "Slider").Anchor({0.5f, 0.2f}).Size(500, 24).Image(glm::vec4(1.0f, 1.0f, 1.0f, 0.25f));
    Node fill = Node(slider, "Fill").Stretch().Image(kWhite).Raycast(false);
    slider.With<engine::ui::Slider>([&fill](engine::ui::Slider& _s) {
        _s.fillRect = fill.rt();
        _s.interactable = false;
        _s.SetValueWithoutNotify(0.0f);
    });
    Node(loading, "Text").Anchor({0.5f, 0.2f}).Size(500, 60).Pos(0, 60).Text("NOW LOADING", 30, kWhite);

    FullScreen(canvas, "BlockBG_Front_1000", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

engine::GameObject* BuildDebugCanvas(engine::Scene& _scene) {
    Node canvas = Node::MakeCanvas(_scene, "DebugCanvas", 10);
    Node(canvas, "FPS")
        .Anchor({0.0f, 0.0f})
        .Pivot(0.0f, 0.0f)
        .Size(300, 40)
        .Pos(10, 10)
        .Text("fps", 24, kWhite, engine::TextAnchor::LowerLeft);
    return canvas;
}

} // namespace content
