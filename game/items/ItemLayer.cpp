#include "game/items/ItemLayer.h"

#include "engine/log/Log.h"
#include "game/core/ui/ItemUIInfo.h"

std::array<bool, 2> ItemLayer::m_is_btn_down{};
std::array<engine::Ref<engine::ui::Button>, 2> ItemLayer::m_margeOKNGbtns{};

void ItemLayer::ResetStatics() {
    m_is_btn_down = {};
    m_margeOKNGbtns = {};
}

void ItemLayer::Open() {
    engine::Log::Info("ItemLayer.Open: not built yet");
}
void ItemLayer::Close(bool) {
    engine::Log::Info("ItemLayer.Close: not built yet");
}
void ItemLayer::SortByWeapon() {}
void ItemLayer::SelectItem(ItemUIInfo*) {}
void ItemLayer::ShowItemDetail(Item&) {}
void ItemLayer::SetEquipWeaponMark() {}
void ItemLayer::SetTotalScoreUI() {}
void ItemLayer::FitScrollViewSize(int) {}
ItemUIInfo* ItemLayer::SearchItemCardObj(const Item&) const {
    return nullptr;
}
void ItemLayer::SetSelectMark(uint32_t, int, bool) {}
