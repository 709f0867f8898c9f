#pragma once
// Layouts of the item screen, the craft screen and the in-game button panel, and the templates of
// the item cards and the craft result card.
#include "engine/ui/Node.h"

namespace content {

// "Canvas/ItemLayer" with its references wired (ItemScreenLayout.cpp).
void BuildItemLayer(const engine::ui::Node& _canvas);
// "Canvas/ItemRecipeLayer", the item screen's recipe panel; built after the dimming background it
// opens over (ItemScreenLayout.cpp).
void BuildItemRecipeLayer(const engine::ui::Node& _canvas);
// "Canvas/CraftLayer" with its references wired (CraftScreenLayout.cpp).
void BuildCraftLayer(const engine::ui::Node& _canvas);
// "Canvas/GameUI/Buttons" with the button panel's buttons and references (ButtonPanelLayout.cpp).
void BuildButtonPanel(const engine::ui::Node& _ui);
// "Prefab/UI/ItemNode_new", "Prefab/UI/ItemNodeCanvas", "Prefab/UI/ItemNodeCanvasFood" and the other
// card templates (ItemCardTemplates.cpp).
void RegisterItemCardTemplates();
// "Prefab/UI/ItemInfo_complete", "Prefab/UI/OreImage", "Prefab/UI/Tutorial_firePlace"
// (CraftResultTemplates.cpp).
void RegisterCraftResultTemplates();
// "Prefab/UI/Tutorial_item", "Prefab/UI/Tutorial_item_1" and the panel's other templates
// (ButtonPanelLayout.cpp).
void RegisterButtonPanelTemplates();

} // namespace content
