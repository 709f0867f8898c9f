#include <glm/vec4.hpp>

#include "content/ui/ItemScreens.h"
#include "game/items/MushroomManager.h"
#include "game/screens/ButtonManager.h"

namespace content {

namespace {
using engine::ui::Node;
const glm::vec4 kPanel(0.0f, 0.0f, 0.0f, 0.45f);
} // namespace

void BuildButtonPanel(const Node& _ui) {
    Node buttons = Node(_ui, "Buttons").Stretch().Add<ButtonManager>();
    Node(buttons, "ItemButtonGroup")
        .Anchor({0.5f, 0.0f})
        .Size(200, 120)
        .Pos(250, 180)
        .Image(kPanel)
        .Group(1.0f)
        .Active(false);
    const char* const bars[] = {"MushroomBar", "PitfallsBar", "FirePlaceBar", "WaraBar"};
    for (int i = 0; i < 4; ++i)
        Node(buttons, bars[i])
            .Anchor({0.5f, 0.0f})
            .Size(120, 100)
            .Pos(300, 330.0f + 110.0f * static_cast<float>(i))
            .Add<MushroomManager>();
}

void RegisterButtonPanelTemplates() {}

} // namespace content
