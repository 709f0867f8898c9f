#include "game/world/NextDayInfoLayer.h"

#include "engine/log/Log.h"

void NextDayInfoLayer::Init() {
    engine::Log::Info("NextDayInfoLayer.Init: not built yet");
}
