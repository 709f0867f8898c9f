#include "game/world/IslandManager.h"

#include "engine/log/Log.h"

void IslandManager::LoadIslandTemplate() {
    engine::Log::Info("IslandManager.LoadIslandTemplate: not built yet");
}

void IslandManager::ReCreateIslands() {
    engine::Log::Info("IslandManager.ReCreateIslands: not built yet");
}

bool IslandManager::IsLoadedAllIsland() const {
    size_t created = 0;
    for (const auto& island : m_createIslandList)
        if (island) ++created;
    return created >= m_islandInfoList.size();
}

Island* IslandManager::GetIsland(int _id) const {
    for (const auto& island : m_createIslandList)
        if (island && island->m_islandInfo.m_isLandID == _id) return island.Get();
    return nullptr;
}

void IslandManager::UpdateIslandUIInfo(Island* _island) {
    if (!_island) return;
    engine::Log::Info("IslandManager.UpdateIslandUIInfo: not built yet");
}
