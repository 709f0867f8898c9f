#pragma once
// The gem shop's layout (ShopLayout.cpp).
#include "engine/ui/Node.h"

class OpeningScene;
class PurchaseManager;

namespace content {

// "Canvas/PurchaseLayer" and its dimming "Canvas/BlackBG_purchase", both hidden, wired into the title
// and the wallet.
void BuildShopLayer(const engine::ui::Node& _canvas, OpeningScene& _opening, PurchaseManager& _wallet);

} // namespace content
