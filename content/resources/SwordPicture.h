#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "game/core/records/Weapon.h"

namespace content {

// Blade colour of a catalogue colour (colourless designs are bare steel).
engine::Color SwordBladeColor(Weapon::COLOR _color);
inline constexpr int kSwordPictureSize = 64;
// A 64x64 picture of a holy-sword design, drawn from its catalogue colour and form.
std::shared_ptr<engine::Texture> DrawSwordPicture(int _design);

} // namespace content
