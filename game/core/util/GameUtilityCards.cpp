// The item-card helpers: name, level and picture from an item, holy-sword pictures, the empty card,
// and the short-lived card over a picked-up item.
#include "engine/log/Log.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"

bool GameUtility::UpdateItemTexAndName(engine::GameObject*, const Item&, engine::ui::Text*, engine::ui::Text*,
                                       engine::ui::Image*, bool) {
    engine::Log::Info("GameUtility.UpdateItemTexAndName: not built yet");
    return false;
}
void GameUtility::UpdateItemTexAndName(ItemUIInfo*, const Item&, bool, bool) {
    engine::Log::Info("GameUtility.UpdateItemTexAndName: not built yet");
}
void GameUtility::UpdateItemTex(engine::GameObject*, const Item&, engine::ui::Image*) {
    engine::Log::Info("GameUtility.UpdateItemTex: not built yet");
}
void GameUtility::UpdateHolyWeaponImage(int, engine::ui::Image*) {
    engine::Log::Info("GameUtility.UpdateHolyWeaponImage: not built yet");
}
void GameUtility::ChangeTexture(engine::ui::Image*, std::shared_ptr<const engine::Texture>) {
    engine::Log::Info("GameUtility.ChangeTexture: not built yet");
}
void GameUtility::ResetItemTexAndName(engine::GameObject*) {
    engine::Log::Info("GameUtility.ResetItemTexAndName: not built yet");
}
void GameUtility::SetItemCardInWorld(const Item&, const glm::vec3&) {
    engine::Log::Info("GameUtility.SetItemCardInWorld: not built yet");
}
