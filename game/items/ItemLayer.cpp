/*
 * Gives the item screen's calls bodies that write a log line and change nothing, so the hub,
 * crafting and item list can already call them.
 */
#include "game/items/ItemLayer.h"

#include "engine/log/Log.h"

void ItemLayer::Open() {
    engine::Log::Info("ItemLayer.Open: not built yet");
}

void ItemLayer::Close(bool /*_isCloseBlackBG*/) {
    engine::Log::Info("ItemLayer.Close: not built yet");
}

void ItemLayer::SetSelectMark(uint32_t /*_itemID*/, int /*_mark*/, bool /*_isShow*/) {
    engine::Log::Info("ItemLayer.SetSelectMark: not built yet");
}

void ItemLayer::FitScrollViewSize(int /*_itemNum*/) {
    engine::Log::Info("ItemLayer.FitScrollViewSize: not built yet");
}

engine::GameObject* ItemLayer::ShowMargeItemPopUp(const Item& /*_item*/, const std::string& /*_potentialText*/,
                                                  bool /*_isQuestion*/, bool /*_isFade*/, float /*_smallSizeRate*/,
                                                  float /*_popTime*/) {
    engine::Log::Info("ItemLayer.ShowMargeItemPopUp: not built yet");
    // Without a pop-up StartCraftItem finds no roulette to show and draws the gains with a local
    // one, so crafting still completes.
    return nullptr;
}
