#include "game/items/CraftLayer.h"

#include "engine/log/Log.h"

void CraftLayer::ResetLayer() {
    engine::Log::Info("CraftLayer.ResetLayer: not built yet");
}

void CraftLayer::Open() {
    engine::Log::Info("CraftLayer.Open: not built yet");
}

void CraftLayer::Close(bool /*_isResetAll*/) {
    engine::Log::Info("CraftLayer.Close: not built yet");
}
