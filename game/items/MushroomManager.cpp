/*
 * A refresh request ends in a log line and changes no state.
 */
#include "game/items/MushroomManager.h"

#include "engine/log/Log.h"

void MushroomManager::UpdateMushroomInfo() {
    engine::Log::Info("MushroomManager.UpdateMushroomInfo: not built yet");
}
