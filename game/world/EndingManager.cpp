#include "game/world/EndingManager.h"

#include "engine/log/Log.h"

void EndingManager::StartEnding(EndingFlgManager::ENDING_PATTERN /*_pattern*/) {
    engine::Log::Info("EndingManager.StartEnding: not built yet");
}
