/*
 * Builds touch steering for the main canvas in two parts: a clear, screen-wide node that receives
 * the presses, and a ring with a knob that shows the stick but takes no presses itself.
 * BuildJoystickUI puts the catcher behind its siblings first, then builds the stick and slots it
 * in directly above "GameUI".
 */
#include "content/ui/JoystickUI.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/ui/WidgetTemplates.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Node.h"
#include "game/characters/Joystick.h"
#include "game/characters/TouchEventHandler.h"

namespace content {

namespace {
using engine::ui::Node;

struct JoystickTuning {
    float radius;   // the knob's reach, canvas units
    float baseSize; // the ring under the finger
    float knobSize;
    glm::vec4 baseColor;
    glm::vec4 knobColor;
};
const JoystickTuning kJoystick{
    .radius = 100.0f,
    .baseSize = 250.0f,
    .knobSize = 120.0f,
    .baseColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.8f),
    .knobColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.9f),
};

// A soft-edged white disc.
std::shared_ptr<engine::Texture> DiscTexture() {
    static std::shared_ptr<engine::Texture> disc = engine::Texture::Deferred(128, 128, "disc", [] {
        constexpr int kSize = 128;
        auto tex = engine::Texture::Create(kSize, kSize, "disc");
        const float c = (kSize - 1) * 0.5f;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c);
                // The centre is 63.5, so alpha is full up to 61 pixels out and reaches 0 at 62; d
                // = 61.5 gives 0.5. The outermost pixels stay clear, so the edge is not cut
                // square.
                tex->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, std::clamp(62.0f - d, 0.0f, 1.0f)));
            }
        return tex;
    });
    return disc;
}
} // namespace

void BuildJoystickUI(engine::GameObject* _canvas) {
    Node canvas = Node::Wrap(_canvas);
    // Clear but catching rays: every press that no button or layer takes lands here.
    Node touch = Node(canvas, "TouchEventHandler").Stretch().Image(glm::vec4(0.0f)).Add<TouchEventHandler>();
    touch.go()->transform()->SetAsFirstSibling();

    // Neither the ring nor the knob takes rays, so a finger on them still reaches the catcher
    // behind.
    Node stick = Node(canvas, "Joystick")
                     .Size(kJoystick.baseSize, kJoystick.baseSize)
                     .Image(kJoystick.baseColor, RingTexture())
                     .Raycast(false);
    Node(stick, Joystick::STICK_NAME)
        .Size(kJoystick.knobSize, kJoystick.knobSize)
        .Image(kJoystick.knobColor, DiscTexture())
        .Raycast(false);
    // A reach of 100 plus the knob's half size of 60 makes 160, past the ring's half size of 125,
    // so a full push hangs the knob 35 units outside the ring.
    stick.With<Joystick>([](Joystick& _j) { _j._radius = kJoystick.radius; });
    // Drawn over the in-game display, under the screen layers.
    if (engine::Transform* gameUI = _canvas->transform()->Find("GameUI"))
        stick.go()->transform()->SetSiblingIndex(gameUI->GetSiblingIndex() + 1);
}

} // namespace content
