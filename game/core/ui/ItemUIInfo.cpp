#include "game/core/ui/ItemUIInfo.h"

#include "engine/log/Log.h"

void ItemUIInfo::Awake() {}
void ItemUIInfo::Update() {}
void ItemUIInfo::OnClick_editName() {
    engine::Log::Info("ItemUIInfo.OnClick_editName: not built yet");
}
void ItemUIInfo::OnClick_changeName() {
    engine::Log::Info("ItemUIInfo.OnClick_changeName: not built yet");
}
void ItemUIInfo::OnClick_destroy() {
    engine::Log::Info("ItemUIInfo.OnClick_destroy: not built yet");
}
void ItemUIInfo::OpenWordCreateLayer(ItemUIInfo*) {
    engine::Log::Info("ItemUIInfo.OpenWordCreateLayer: not built yet");
}
void ItemUIInfo::ActiveHolyRateMark(int) {
    engine::Log::Info("ItemUIInfo.ActiveHolyRateMark: not built yet");
}
void ItemUIInfo::ActiveAllRustRateMark(int) {
    engine::Log::Info("ItemUIInfo.ActiveAllRustRateMark: not built yet");
}
