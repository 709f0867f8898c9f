#pragma once
// Pictures of the holy-sword screens, painted on first use in white and greys so that an image's
// colour tints them: a stone slab with specks and a crack, and a slab with a carved border.
#include <memory>

#include "engine/render/Texture.h"

namespace content {

std::shared_ptr<engine::Texture> StoneSlabTexture();
std::shared_ptr<engine::Texture> CarvedSlabTexture();

} // namespace content
