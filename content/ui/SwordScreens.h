#pragma once
// Layouts of the holy-sword screens: the legend word game and the sword list on stone tablets, and
// the word tile's template.
#include "engine/render/Color.h"
#include "engine/ui/Node.h"

namespace content {

// "Canvas/WordCreateLayer" with its references wired; built over the dimming background it opens
// with (WordCreateLayout.cpp).
void BuildWordCreateLayer(const engine::ui::Node& _canvas);
// "Canvas/WeaponListLayer" with its references wired (WeaponListLayout.cpp).
void BuildWeaponListLayer(const engine::ui::Node& _canvas);
// "Prefab/UI/WordObj" (WordCreateLayout.cpp).
void RegisterSwordScreenTemplates();

// Colours the layouts put down and the render tests look for.
namespace sword_colors {
inline const engine::Color kWordBG{0.07f, 0.08f, 0.2f, 0.96f};
inline const engine::Color kBoardFrame{0.27f, 0.28f, 0.31f, 1.0f};
inline const engine::Color kBoardStone{0.5f, 0.51f, 0.54f, 1.0f};
inline const engine::Color kSlot{0.34f, 0.35f, 0.38f, 1.0f};
inline const engine::Color kTileFrame{0.55f, 0.36f, 0.16f, 1.0f};
inline const engine::Color kTile{0.98f, 0.9f, 0.68f, 1.0f};
inline const engine::Color kInk{0.22f, 0.14f, 0.06f, 1.0f};
inline const engine::Color kRed{0.86f, 0.16f, 0.12f, 1.0f};
inline const engine::Color kGold{0.97f, 0.74f, 0.2f, 1.0f};
inline const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kCream{1.0f, 0.95f, 0.82f, 1.0f};
inline const engine::Color kListBG{0.1f, 0.11f, 0.13f, 0.94f};
inline const engine::Color kListPanel{0.3f, 0.31f, 0.34f, 1.0f};
inline const engine::Color kDetail{0.84f, 0.84f, 0.8f, 1.0f};
inline const engine::Color kTablets{0.16f, 0.17f, 0.19f, 1.0f};
inline const engine::Color kLegendPlate{0.62f, 0.6f, 0.55f, 1.0f};
inline const engine::Color kDelete{0.7f, 0.2f, 0.16f, 1.0f};
inline const engine::Color kVideo{0.2f, 0.5f, 0.82f, 1.0f};
inline const engine::Color kClose{0.45f, 0.46f, 0.5f, 1.0f};
} // namespace sword_colors

} // namespace content
