#pragma once
// The ending sequences.
#include "engine/scene/Component.h"
#include "game/world/EndingFlgManager.h"

class EndingManager : public engine::Component {
public:
    void StartEnding(EndingFlgManager::ENDING_PATTERN _pattern);
};
