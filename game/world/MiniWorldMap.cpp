/*
 * Gives the minimap its three update calls, each of which so far only writes a log line and
 * ignores its argument.
 */
#include "game/world/MiniWorldMap.h"

#include "engine/log/Log.h"

void MiniWorldMap::UpdateIslandInfoSymple(int /*_centerID*/) {
    engine::Log::Info("MiniWorldMap.UpdateIslandInfoSymple: not built yet");
}

void MiniWorldMap::UpdateIslandArrowIcon(int /*_centerID*/) {
    engine::Log::Info("MiniWorldMap.UpdateIslandArrowIcon: not built yet");
}

void MiniWorldMap::ActiveArrows(bool /*_isActive*/) {
    engine::Log::Info("MiniWorldMap.ActiveArrows: not built yet");
}
