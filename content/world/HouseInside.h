#pragma once
// The inside of the house on the home island: the doorway trigger the house reacts to and the room
// the player sleeps in (bed, table, hearth, the meat shelf).
#include "engine/scene/Scene.h"

namespace content {

// Adds the doorway trigger and the furniture under the house object.
void AddHouseInside(engine::Scene& _scene, engine::GameObject* _house);

} // namespace content
