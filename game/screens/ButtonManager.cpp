#include "game/screens/ButtonManager.h"

#include "engine/log/Log.h"
#include "game/characters/GageManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/world/HomeManager.h"
#include "game/world/NextDayInfoLayer.h"

void ButtonManager::OnClick_homeMeats() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    ItemManager* items = hub ? hub->m_itemManager.Get() : nullptr;
    const Item* meat = items ? items->GetItemByType(Item::TYPE_ITEM::HOME_MEATS) : nullptr;
    if (!meat) {
        engine::Log::Info("備蓄肉ありませんでした");
        return;
    }
    const float value = meat->m_value;
    const uint32_t id = meat->m_itemUniqID;
    if (hub->m_gageManager) hub->m_gageManager->STAHeal(value, true);
    items->DeleteHaveItem(id);
    if (hub->m_homeManager) hub->m_homeManager->DecHomeMeats(1);
    if (hub->Player)
        EffectManager::PlayCureEffect(hub->Player.Get(),
                                      EffectManager::PARTICLE::HOLY_LIGHT_UPDOWN_GREEN_FAST);
}

void ButtonManager::OnClick_sleep() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (!hub || !hub->m_homeManager || !hub->m_homeManager->m_canSleep) return;
    GameUtility::ShowBlackBG(static_cast<int>(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_2000), 0.0f);
    hub->Pause();
    GameUtility::DestroyAllPopup();
    ShowNextDayLayer();
}

void ButtonManager::OnClick_exitHome() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (hub && hub->m_homeManager) hub->m_homeManager->ExitHome();
}

void ButtonManager::ShowNextDayLayer() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (!hub || !hub->m_nextDayInfoLayer) return;
    hub->m_nextDayInfoLayer->ShowLayer();
    GameUtility::ShowObjAfterBlackFade(hub->m_nextDayInfoLayer->gameObject());
}

void ButtonManager::ActiveHomeButtons() {
    engine::Log::Info("ButtonManager.ActiveHomeButtons: not built yet");
}

void ButtonManager::DeactiveHomeButtons() {
    engine::Log::Info("ButtonManager.DeactiveHomeButtons: not built yet");
}

void ButtonManager::DeactiveDashBtn(int /*_id*/) {
    engine::Log::Info("ButtonManager.DeactiveDashBtn: not built yet");
}

void ButtonManager::ActiveSwordBtn() {
    engine::Log::Info("ButtonManager.ActiveSwordBtn: not built yet");
}

void ButtonManager::Awake() {}
void ButtonManager::Update() {}
void ButtonManager::OnClick_attack() {}
void ButtonManager::OnClick_attack_002() {}
void ButtonManager::OnClick_rolling() {}
void ButtonManager::OnClick_createMeets() {}
void ButtonManager::OnClickChangeFPS() {}
void ButtonManager::OnClickOpenItemLayer() {}
void ButtonManager::OnClickSwordStoneItemButton() {}
void ButtonManager::OnClickCloseItemLayer() {}
void ButtonManager::OnClickEquip() {}
void ButtonManager::OnClickDashButton() {}
void ButtonManager::OnClick_god() {}
void ButtonManager::OnClickOpenItemTutorial() {}
void ButtonManager::OnClickOpenRecipeLayer() {}
void ButtonManager::OnClickCloseRecipeLayer() {}
void ButtonManager::DeactiveSwordBtn() {}
void ButtonManager::ActiveHomeExitButtonOnly() {}
void ButtonManager::ActiveDashBtn(int) {}
void ButtonManager::ActiveButtons(engine::GameObject*) {}
void ButtonManager::DeactiveButtons(engine::GameObject*) {}
void ButtonManager::ActiveMeetsBtn() {}
void ButtonManager::DeactiveMeetsBtn() {}
void ButtonManager::OpenIsSwordSetPopup() {}
void ButtonManager::SwordSetAndOpenWeaponMenu() {}
