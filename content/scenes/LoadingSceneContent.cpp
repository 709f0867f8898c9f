// "LoadingScene": the first scene of a launch, one tip and a bar while the main scene loads.
#include "content/scenes/LoadingSceneContent.h"

#include "content/scenes/MainScene.h"
#include "content/ui/TitleArt.h"
#include "engine/app/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Node.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/LoadingScene.h"

namespace content {

// Everything is made inside one Build callback, which returns the object carrying LoadingScene.
// The widgets come first, because that component is handed pointers to them at the end.
void BuildLoadingScene(engine::Scene& _scene) {
    using engine::ui::Node;
    _scene.Build([&_scene]() -> engine::GameObject* {
        engine::GameObject* cam = _scene.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        auto* camera = cam->AddComponent<engine::Camera>();
        // No world is built in this scene, so the camera clears to a flat, nearly black blue.
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0.02f, 0.02f, 0.05f, 1.0f);

        Node canvas = Node::MakeCanvas(_scene, "Canvas");
        // The display starts inactive and holds the title, the plate and the bar, so none of them
        // shows until the object given out below as loadingSetPref is activated.
        Node display = Node(canvas, "LoadingDisplay").Stretch().Active(false);
        Node name = Node(display, "Name")
                        .Anchor({0.5f, 1.0f})
                        .Pivot(0.5f, 1.0f)
                        .Size(720, 140)
                        .Pos(0, -200)
                        .Text("DRIFTBLADE", 96, glm::vec4(1.0f, 0.84f, 0.3f, 1.0f));
        OutlineText(name, 3.0f);
        // The tip on a framed plate, under its heading.
        Node plate = Node(display, "TipsPlate")
                         .Anchor({0.5f, 0.5f})
                         .Size(660, 320)
                         .Pos(0, 40)
                         .Image(glm::vec4(0.45f, 0.3f, 0.15f, 1.0f));
        // Inset by 5 on each side, so the brown plate behind stays visible as a frame.
        Node(plate, "Inner").Stretch(5).Image(glm::vec4(0.12f, 0.1f, 0.08f, 1.0f)).Raycast(false);
        Node(plate, "Heading")
            .Anchor({0.5f, 1.0f})
            .Pivot(0.5f, 1.0f)
            .Size(600, 60)
            .Pos(0, -18)
            .Text("TIPS", 40, glm::vec4(1.0f, 0.84f, 0.3f, 1.0f))
            .Raycast(false);
        // Starts empty and is filled through m_tipsText. In the plate's 320 of height the tip
        // covers 20 to 240 from the bottom and the heading 242 to 302, so a taller tip box would
        // run into the heading.
        Node tip = Node(plate, "TipsText")
                       .Anchor({0.5f, 0.0f})
                       .Pivot(0.5f, 0.0f)
                       .Size(600, 220)
                       .Pos(0, 20)
                       .Text("", 32, glm::vec4(1.0f))
                       .Raycast(false);
        // The length of a tip is not known here; wrapping keeps a long one within the 600-wide box
        // instead of running off the plate.
        tip.Get<engine::ui::Text>()->horizontalOverflow = engine::ui::Text::HorizontalWrap::Wrap;
        Node gage = Node(display, "Gage")
                        .Anchor({0.5f, 0.25f})
                        .Size(500, 24)
                        .Image(glm::vec4(1.0f, 1.0f, 1.0f, 0.25f));
        Node fill = Node(gage, "Fill").Stretch().Image(glm::vec4(1.0f)).Raycast(false);
        // The slider serves as a progress bar: the player cannot drag it, and it is set to empty
        // without raising a change event.
        gage.With<engine::ui::Slider>([&fill](engine::ui::Slider& _s) {
            _s.fillRect = fill.rt();
            _s.interactable = false;
            _s.SetValueWithoutNotify(0.0f);
        });
        Node(display, "NowLoading")
            .Anchor({0.5f, 0.25f})
            .Size(500, 50)
            .Pos(0, 50)
            .Text("NOW LOADING", 28, glm::vec4(1.0f))
            .Raycast(false);

        engine::GameObject* root = _scene.CreateGameObject("LoadingScene");
        auto* loading = root->AddComponent<LoadingScene>();
        // This is the live display in the scene, not a template to copy.
        loading->loadingSetPref = display.go();
        loading->gage = gage.Get<engine::ui::Slider>();
        loading->m_canvasScaler = canvas.Get<engine::ui::CanvasScaler>();
        loading->m_tipsText = tip.Get<engine::ui::Text>();
        return root;
    });
}

namespace {
// The constant exists for its initialiser, which registers the builder during static
// initialisation.
const bool s_registered = [] {
    engine::SceneManager::Register(kLoadingSceneName, BuildLoadingScene, false);
    return true;
}();
} // namespace

} // namespace content
