#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace content {

// The sea every island stands in: one flat plane at the sea line.
engine::GameObject* BuildSea(engine::Scene& _scene);

} // namespace content
