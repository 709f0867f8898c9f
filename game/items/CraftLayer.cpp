/*
 * Answers each call to the craft screen with one log line and changes no state, so the order of
 * calls does not matter here.
 */
#include "game/items/CraftLayer.h"

#include "engine/log/Log.h"

void CraftLayer::ResetLayer() {
    engine::Log::Info("CraftLayer.ResetLayer: not built yet");
}

void CraftLayer::Open() {
    engine::Log::Info("CraftLayer.Open: not built yet");
}

// The flag has no effect: both values write the same line.
void CraftLayer::Close(bool /*_isResetAll*/) {
    engine::Log::Info("CraftLayer.Close: not built yet");
}

void CraftLayer::HideMergeAllButton() {
    engine::Log::Info("CraftLayer.HideMergeAllButton: not built yet");
}

void CraftLayer::ShowSlotItem(int /*_slot*/, const Item& /*_item*/) {
    engine::Log::Info("CraftLayer.ShowSlotItem: not built yet");
}

// The arguments are not read, so CraftManager's preview and potential texts stay as they were.
void CraftLayer::ShowPreview(const Item& /*_preview*/, bool /*_isQuestion*/,
                             const engine::OrderedDict<std::string, std::string>& /*_potentialStr*/) {
    engine::Log::Info("CraftLayer.ShowPreview: not built yet");
}

void CraftLayer::PopMergeButtons() {
    engine::Log::Info("CraftLayer.PopMergeButtons: not built yet");
}

void CraftLayer::ClearSlots() {
    engine::Log::Info("CraftLayer.ClearSlots: not built yet");
}
