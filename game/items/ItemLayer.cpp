#include "game/items/ItemLayer.h"

#include "engine/log/Log.h"

void ItemLayer::Open() {
    engine::Log::Info("ItemLayer.Open: not built yet");
}

void ItemLayer::Close(bool /*_isCloseBlackBG*/) {
    engine::Log::Info("ItemLayer.Close: not built yet");
}
