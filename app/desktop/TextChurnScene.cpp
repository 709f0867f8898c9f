/*
 * Builds a canvas with a label and a picture, each preceded by a red box, and a component that
 * changes both on every update. The builder keeps hold of the text and the texture it creates and
 * passes them to that component, which then works on the very objects being drawn.
 */
#include "app/desktop/TextChurnScene.h"

#include <memory>
#include <string>

#include "engine/app/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using namespace engine;

// Writes a new number into the label and repaints the picture every frame, so both miss every cache.
class Churn : public Component {
public:
    // Both must be set before the first Update, which uses them without a check.
    Ref<ui::Text> label;
    std::shared_ptr<Texture> picture;

protected:
    void Update() override {
        ++m_frame;
        // Frame 1 writes SCORE 7919 and frame 2 SCORE 15838, so the text differs from the one
        // before it.
        label->text = "SCORE " + std::to_string(m_frame * 7919);
        // Odd frames get the blue the texture was created with, even ones a slightly different
        // blue. Neither is near the red of the boxes, so a box drawn with the wrong texture stands
        // out.
        picture->Fill(m_frame % 2 ? Color{0.1f, 0.3f, 1.0f, 1.0f} : Color{0.1f, 0.4f, 0.9f, 1.0f});
        picture->Apply();
    }

private:
    int m_frame = 0;
};

// Both anchors sit at the parent's top centre, so pos is measured from there with negative y going
// down, and size is the box's real size because the anchors coincide.
GameObject* Box(Scene& s, const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = s.CreateUIObject(name, parent);
    auto* rt = go->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 1.0f};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return go;
}

} // namespace

void RegisterTextChurnScene() {
    SceneManager::Register(
        kTextChurnSceneName,
        [](Scene& s) {
            s.Build([&s]() -> GameObject* {
                GameObject* canvasGo = s.CreateUIObject("Canvas");
                canvasGo->AddComponent<ui::Canvas>();
                canvasGo->AddComponent<ui::CanvasScaler>()->matchWidthOrHeight = 0.0f;
                Transform* canvas = canvasGo->transform();
                const Color red = ColorFromBytes(230, 40, 40);

                // Hierarchy order is draw order: red, label, red, picture.
                Box(s, "RedBeforeText", canvas, {-200, -200}, {200, 200})->AddComponent<ui::Image>()->color =
                    red;
                GameObject* textGo = Box(s, "Score", canvas, {150, -200}, {360, 120});
                auto* text = textGo->AddComponent<ui::Text>();
                text->fontSize = 48;
                text->color = colors::white;
                text->alignment = TextAnchor::MiddleCenter;
                Box(s, "RedBeforePicture", canvas, {-200, -600}, {200, 200})
                    ->AddComponent<ui::Image>()
                    ->color = red;
                // The image and the churn component share this one texture, so repainting it
                // changes what is on screen.
                auto picture = Texture::Solid(8, 8, Color{0.1f, 0.3f, 1.0f, 1.0f}, "Churned");
                Box(s, "Picture", canvas, {150, -600}, {200, 200})->AddComponent<ui::Image>()->sprite =
                    picture;

                auto* churn = canvasGo->AddComponent<Churn>();
                churn->label = Ref<ui::Text>(text);
                churn->picture = picture;
                return canvasGo;
            });
        },
        false);
}

} // namespace app
