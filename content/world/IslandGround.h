#pragma once
// The ground of an island stand-in: a round, gently lobed disc whose grass top slopes into a sandy
// shore below the sea line and on to the seabed.
#include <memory>

#include "content/world/WorldTuning.h"
#include "engine/render/Mesh.h"

namespace content {

// The shore line's radius at an angle (radians) of the outline.
float IslandOutline(const IslandTemplateTuning& _t, float _angle);
std::shared_ptr<engine::Mesh> BuildIslandGround(const IslandTemplateTuning& _t);

} // namespace content
