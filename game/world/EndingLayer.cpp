#include "game/world/EndingLayer.h"

#include "engine/log/Log.h"

void EndingLayer::Init() {
    engine::Log::Info("EndingLayer.Init: not built yet");
}
