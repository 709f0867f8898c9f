// The screen layers of the main canvas, the dimming backgrounds, the red alert, the loading overlay
// and the developer panel's canvas.
#include "content/scenes/MainSceneParts.h"
#include "content/ui/ItemScreens.h"
#include "content/ui/NightScreens.h"
#include "content/ui/ShopLayout.h"
#include "content/ui/SwordScreens.h"
#include "content/ui/TitleScreens.h"
#include "content/ui/WidgetTemplates.h"
#include "engine/ui/Node.h"
#include "engine/ui/Slider.h"
#include "game/core/ui/DebugManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/LoadingMarkManager.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"

namespace content {

namespace {
using engine::ui::Node;
// Plain white, used for text and for the loading bar's fill.
const glm::vec4 kWhite(1.0f);

// The manager sits on the holder, which stays active, and only the ring under it starts hidden; on
// the ring itself the manager would be switched off with it.
void BuildLoadingMark(const Node& _canvas) {
    Node holder = Node(_canvas, "LoadingMark").Anchor({1.0f, 0.0f}).Size(80, 80).Pos(-60, 60);
    Node mark = Node(holder, "Mark")
                    .Stretch()
                    .Sprite(RingTexture())
                    .Filled(engine::ui::Image::FillMethod::Radial360, 2, 0.75f)
                    .Raycast(false)
                    .Active(false);
    holder.With<LoadingMarkManager>([&mark](LoadingMarkManager& _m) { _m.m_loadingMark = mark.go(); });
}
// Hidden from the start. WireMainScene finds each of these nodes by the name passed here, so a
// name changed on one side must change on the other.
Node FullScreen(const Node& _canvas, const char* _name, const glm::vec4& _color) {
    return Node(_canvas, _name).Stretch().Image(_color).Active(false);
}
} // namespace

void BuildScreenLayers(engine::Scene& _scene, engine::GameObject* _canvasObj) {
    Node canvas = Node::Wrap(_canvasObj);
    // The house's dimming darkens the world under the in-game display: the house buttons and the
    // gauges stay bright and tappable over it.
    Node houseDim = FullScreen(canvas, "BlockBG_1000", glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));
    // Taking over GameUI's index pushes GameUI one place up, so the dimming is drawn just before
    // it: A, GameUI, B, dim becomes A, dim, GameUI, B. GameUI has to exist by now; without it the
    // dimming stays above everything built so far.
    if (engine::Transform* gameUI = _canvasObj->transform()->Find("GameUI"))
        houseDim.go()->transform()->SetSiblingIndex(gameUI->GetSiblingIndex());
    BuildItemLayer(canvas);
    BuildCraftLayer(canvas);
    BuildEndingLayer(canvas);
    // Kept because the shop layer takes the title's OpeningScene, so the title must be built
    // before the shop.
    OpeningScene* opening = BuildTitleLayer(canvas);
    BuildGameOverLayer(canvas);
    BuildWeaponListLayer(canvas);
    // PurchaseManager is looked up in the scene and dereferenced, so BuildHubObject has to run
    // before this function.
    BuildShopLayer(canvas, *opening, *_scene.FindObjectOfType<PurchaseManager>());
}

// Siblings built later are drawn over earlier ones, so the order of the calls is the stacking
// order. Runs after BuildScreenLayers, whose title layer supplies the OpeningScene dereferenced
// below.
void BuildOverlays(engine::Scene& _scene, engine::GameObject* _canvasObj) {
    Node canvas = Node::Wrap(_canvasObj);
    FullScreen(canvas, "BlockBG_2000", glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
    // Both open over the dimming background the sleep and recipe buttons switch on.
    BuildNextDayInfoLayer(canvas);
    BuildItemRecipeLayer(canvas);
    BuildWordCreateLayer(canvas);
    // Fully transparent as built, and without raycasts, so taps pass through it even while it is
    // shown.
    FullScreen(canvas, "AlertRedImage", glm::vec4(1.0f, 0.0f, 0.0f, 0.0f)).Raycast(false);

    // The canvas group lets the backdrop, bar and text fade as one.
    Node loading = Node(canvas, "LoadingImage")
                       .Stretch()
                       .Image(glm::vec4(0.02f, 0.02f, 0.05f, 1.0f))
                       .Group(1.0f)
                       .Active(false);
    Node slider =
        Node(loading, "Slider").Anchor({0.5f, 0.2f}).Size(500, 24).Image(glm::vec4(1.0f, 1.0f, 1.0f, 0.25f));
    Node fill = Node(slider, "Fill").Stretch().Image(kWhite).Raycast(false);
    // A progress display only: the player can't drag it, and the first value is set without
    // calling change listeners.
    slider.With<engine::ui::Slider>([&fill](engine::ui::Slider& _s) {
        _s.fillRect = fill.rt();
        _s.interactable = false;
        _s.SetValueWithoutNotify(0.0f);
    });
    Node(loading, "Text").Anchor({0.5f, 0.2f}).Size(500, 60).Pos(0, 60).Text("NOW LOADING", 30, kWhite);

    // Opaque black, above the loading overlay but below the title overlays and the loading mark.
    FullScreen(canvas, "BlockBG_Front_1000", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    BuildTitleOverlays(canvas, *_scene.FindObjectOfType<OpeningScene>());
    // The network-wait mark shows over every screen, the title's menu layers included.
    BuildLoadingMark(canvas);
}

// WireMainScene looks up "DebugCanvas" and "DebugCanvas/FPS", so this has to be built before the
// wiring.
engine::GameObject* BuildDebugCanvas(engine::Scene& _scene) {
    Node canvas = Node::MakeCanvas(_scene, "DebugCanvas", 10);
    // Anchor and pivot are both the lower left corner, so the position is a plain margin of 10 on
    // each side.
    Node(canvas, "FPS")
        .Anchor({0.0f, 0.0f})
        .Pivot(0.0f, 0.0f)
        .Size(300, 40)
        .Pos(10, 10)
        .Text("fps", 24, kWhite, engine::TextAnchor::LowerLeft);
    return canvas;
}

} // namespace content
