#pragma once
// The title's 3D scene, far from the island grid so that neither camera sees the other's world: a
// demo island with beasts standing on it, seagulls circling over it and the title camera.
#include "engine/scene/Scene.h"

namespace content {

// "DemoIsland", "DemoAnimals", "Seagulls" and "TitleCamera" (tagged "MainCamera").
void BuildTitleDemo(engine::Scene& _scene);

} // namespace content
