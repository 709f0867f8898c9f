#pragma once
// Small widget templates: the floating 3D text and the ring timer.
#include <memory>

#include "engine/render/Texture.h"

namespace content {

void RegisterWidgetTemplates();
// A white ring on a clear ground, for filled ring gauges.
std::shared_ptr<engine::Texture> RingTexture();

} // namespace content
