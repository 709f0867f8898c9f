#pragma once
// The start-up scene that loads "MainScene".
#include "engine/scene/Scene.h"

namespace content {

inline constexpr const char* kLoadingSceneName = "LoadingScene";

void BuildLoadingScene(engine::Scene& _scene);

} // namespace content
