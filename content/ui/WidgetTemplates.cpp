/*
 * Registers builders under path names, so that asking for a path makes a fresh widget under the
 * given parent. Both images of the ring timer share one texture that is computed here rather than
 * loaded. Registration has to come before the first request for either path.
 */
#include "content/ui/WidgetTemplates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "game/core/ui/CircleGage.h"
#include "game/core/ui/PopText.h"

namespace content {

// The static keeps one ring for the whole run, and each caller shares it.
std::shared_ptr<engine::Texture> RingTexture() {
    static std::shared_ptr<engine::Texture> ring = engine::Texture::Deferred(128, 128, "ring", [] {
        constexpr int kSize = 128;
        auto tex = engine::Texture::Create(kSize, kSize, "ring");
        // The centre is 63.5, between the two middle pixels, which keeps the ring symmetric.
        const float c = (kSize - 1) * 0.5f;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c);
                // Soft edges so the ring reads smoothly at any size.
                const float inner = std::clamp(d - 44.0f, 0.0f, 1.0f);
                // The two ramps multiply into a band from radius 44 to 62: at 44.5 the alpha is
                // 0.5, at 53 it is 1, at 61.75 it is 0.25. Colour stays white even where alpha is
                // 0, so tinting leaves no dark fringe.
                const float outer = std::clamp(62.0f - d, 0.0f, 1.0f);
                tex->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, inner * outer));
            }
        return tex;
    });
    return ring;
}

void RegisterWidgetTemplates() {
    engine::Templates::Register("Prefab/UI/FloatText", [](engine::Scene& _scene, engine::Transform* _parent) {
        engine::GameObject* obj = _scene.CreateGameObject("FloatText", _parent);
        auto* mesh = obj->AddComponent<engine::TextMesh>();
        mesh->characterSize = 0.12f;
        mesh->fontSize = 40;
        mesh->color = engine::Color(1.0f, 0.95f, 0.4f, 1.0f);
        mesh->anchor = engine::TextAnchor::MiddleCenter;
        mesh->alignment = engine::TextAlignment::Center;
        mesh->castShadows = false;
        obj->AddComponent<PopText>();
        return obj;
    });
    engine::Templates::Register("Prefab/UI/CircleGageObj", [](engine::Scene&, engine::Transform* _parent) {
        using engine::ui::Node;
        Node root(_parent, "CircleGageObj");
        root.Size(90.0f, 90.0f);
        Node(root, "Back")
            .Stretch()
            .Image(engine::Color(0.0f, 0.0f, 0.0f, 0.45f), RingTexture())
            .Raycast(false);
        // Fill has the same rectangle and texture as Back and is made after it, so the dim ring
        // shows exactly where the bright one is not filled.
        Node fill(root, "Fill");
        fill.Stretch()
            .Image(engine::Color(1.0f, 0.85f, 0.3f, 1.0f), RingTexture())
            .Filled(engine::ui::Image::FillMethod::Radial360,
                    static_cast<int>(engine::ui::Image::Origin360::Top))
            .Raycast(false);
        Node label(root, "Text");
        label.Stretch().Text("", 26).Raycast(false);
        auto* gage = root.Add<CircleGage>().Get<CircleGage>();
        gage->circleImage = fill.Get<engine::ui::Image>();
        gage->text = label.Get<engine::ui::Text>();
        return root.go();
    });
}

} // namespace content
