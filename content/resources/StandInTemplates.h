#pragma once
#include <string>

#include "engine/scene/Scene.h"

namespace content {

// A plain object named after the path's last part: a UI object under "Prefab/UI/", otherwise a
// small tinted block, until the template's own builder replaces it.
engine::TemplateBuilder StandInBuilder(const std::string& _path);
// The model of holy-sword design n: blade shaped and coloured from the catalogue, hit collider
// and swing trail, with the Weapon component.
engine::TemplateBuilder SwordModelBuilder(int _design);

} // namespace content
