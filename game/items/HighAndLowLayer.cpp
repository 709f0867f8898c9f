#include "game/items/HighAndLowLayer.h"

#include "engine/log/Log.h"

void HighAndLowLayer::Show() {
    engine::Log::Info("HighAndLowLayer.Show: not built yet");
}
engine::Routine HighAndLowLayer::ShowCol() {
    co_return;
}
