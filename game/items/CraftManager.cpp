#include "game/items/CraftManager.h"

#include "engine/log/Log.h"

void CraftManager::ResetMargeItem() {
    engine::Log::Info("CraftManager.ResetMargeItem: not built yet");
}
