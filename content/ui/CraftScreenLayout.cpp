#include "content/ui/ItemScreens.h"
#include "game/items/CraftLayer.h"

namespace content {

void BuildCraftLayer(const engine::ui::Node& _canvas) {
    engine::ui::Node(_canvas, "CraftLayer").Stretch().Active(false).Add<CraftLayer>();
}

} // namespace content
