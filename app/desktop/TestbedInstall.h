#pragma once
#include "engine/scene/Scene.h"

namespace app {

// The main scene as an install that accepted the terms long ago and finds its backend, so that the
// screens a testbed scene sets up are what its shots and render checks see, not a first launch's
// terms pop-up or the offline notice.
void BuildTestbedMainScene(engine::Scene& _scene);

} // namespace app
