#include "content/ui/ItemScreens.h"
#include "game/items/ItemLayer.h"

namespace content {

void BuildItemLayer(const engine::ui::Node& _canvas) {
    engine::ui::Node(_canvas, "ItemLayer").Stretch().Active(false).Add<ItemLayer>();
}

} // namespace content
