#pragma once
// Pictures of the head-up display: the heart over the player, the button panel's icons, the round
// button face and the minimap's frame. Each is drawn once and shared.
#include <memory>

#include "engine/render/Texture.h"

namespace content {

enum class HudIcon {
    Heart,
    Sword, // attack
    Roll,  // the long jump
    Bag,   // the item screens
    Meat,  // a stored ration
    Bed,   // sleep
    Door,  // leave the house
    SwordInStone,
    Pit, // make meat at a sprung pit
    Dash,
    DashHome,
    Gem,
};

std::shared_ptr<engine::Texture> HudIconTexture(HudIcon _icon);
// A white disc with a darker rim, tinted by the image's colour.
std::shared_ptr<engine::Texture> RoundButtonTexture();
// A white rounded plate with a darker rim, for the labelled buttons.
std::shared_ptr<engine::Texture> PlateTexture();
// Sea with a faint 5x5 grid inside a wooden frame: the minimap's place until it draws the islands.
std::shared_ptr<engine::Texture> MapFrameTexture();

} // namespace content
