#pragma once
// The 21 particle-effect templates ("Prefab/Effect/<KIND>") and the effect service that holds them.
#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/effects/EffectManager.h"

namespace content {

std::string EffectTemplatePath(EffectManager::PARTICLE _kind);
void RegisterEffectTemplates();
// The effect service on obj with its template array filled in PARTICLE order.
EffectManager* AddEffectManager(engine::GameObject* _obj);

} // namespace content
