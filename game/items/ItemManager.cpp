#include "game/items/ItemManager.h"

#include "engine/log/Log.h"

void ItemManager::UpdateLocal(float /*_deltaTime*/) {
    // Runs every frame; one line is enough.
    if (m_toldUpdateLocal) return;
    m_toldUpdateLocal = true;
    engine::Log::Info("ItemManager.UpdateLocal: not built yet");
}

void ItemManager::ClearItems() {
    engine::Log::Info("ItemManager.ClearItems: not built yet");
}

void ItemManager::UnEquipPlayerItem() {
    engine::Log::Info("ItemManager.UnEquipPlayerItem: not built yet");
}

void ItemManager::PlayAllItemEffect(int /*_islandID*/) {
    engine::Log::Info("ItemManager.PlayAllItemEffect: not built yet");
}
