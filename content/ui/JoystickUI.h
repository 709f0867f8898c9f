#pragma once
// The steering area and the floating stick of the main canvas.
#include "engine/scene/GameObject.h"

namespace content {

// Adds the screen-covering touch handler behind every other element of the canvas and the stick
// over the in-game display (the child "GameUI").
void BuildJoystickUI(engine::GameObject* _canvas);

} // namespace content
