#include "game/items/CraftLayer.h"

#include "engine/log/Log.h"

void CraftLayer::Start() {}
void CraftLayer::OnClick_putItem() {}
void CraftLayer::OnClickMerge(bool) {}
void CraftLayer::OnClickMergeAll() {}
void CraftLayer::OnClick_inputExplain() {}
void CraftLayer::Open() {
    engine::Log::Info("CraftLayer.Open: not built yet");
}
void CraftLayer::Close(bool) {
    engine::Log::Info("CraftLayer.Close: not built yet");
}
void CraftLayer::ResetLayer() {}
void CraftLayer::ResetButtons() {}
void CraftLayer::OnClick_cancelPut(int) {}
void CraftLayer::UpdateCraftTexture(int) {}
void CraftLayer::UpdatePotentialText(int) {}
void CraftLayer::ShowMargeTextAndImage(const Item&, bool) {}
void CraftLayer::ShowMargePotentialText(const engine::OrderedDict<std::string, std::string>&) {}
void CraftLayer::ShowMergeButtons() {}
void CraftLayer::ResetMargePotentialText() {}
void CraftLayer::ResetPotentialText() {}
int CraftLayer::CheckToggleOnCnt() const {
    return 0;
}
std::vector<int> CraftLayer::GetCheckedTogleIdx() const {
    return {};
}
void CraftLayer::ShowItemDetail(const Item&) {}
void CraftLayer::HideMergeAllButton() {}
void CraftLayer::ToggleValueChanged(engine::ui::Toggle*, bool) {}
