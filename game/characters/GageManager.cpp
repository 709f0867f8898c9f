/*
 * Connects the player's meters to their gauges and applies stamina healing with its side effects
 * on music, warning flash and food stock. The gauges pull their values through callbacks set in
 * Start, so nothing here pushes updates to them.
 */
#include "game/characters/GageManager.h"

#include <cmath>

#include "game/characters/CharaStatus.h"
#include "game/characters/FoodManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/world/HomeManager.h"

CharaStatus* GageManager::PlayerStatus() {
    return GameCommonManager::GetInstance()->Player->GetComponent<CharaStatus>();
}

void GageManager::Start() {
    // The player lives as long as the scene, and so do its gauges.
    engine::Ref<CharaStatus> status = PlayerStatus();
    using METER = CharaStatus::METER;
    gage_hp->ShowRateOf([status] { return status->GetMeterRate(METER::HP); });
    gage_sta->ShowRateOf([status] { return status->GetMeterRate(METER::STA); });
    gage_tired->ShowRateOf([status] { return status->GetMeterRate(METER::TRD); });
}

// Tiredness and passed days both raise the drain. With a tired rate of 0.5 on day 10 the result is
// (4 + 1.5) * 2 = 11 times STA_SUB_RATE; rested on day 0 it is 1.5 times.
float GageManager::GetSubSTARate() const {
    const GameCommonManager* hub = GameCommonManager::GetInstance();
    const float day = static_cast<float>(hub->m_passDay);
    const float tired = PlayerStatus()->GetMeterRate(CharaStatus::METER::TRD);
    return (tired * 8.0f + 1.5f) * STA_SUB_RATE * (day * 0.1f + 1.0f);
}

// Uses the same 0.8 limit as STAHeal, which stops the flash only above it.
bool GageManager::IsNeedRedFlash() const {
    return PlayerStatus()->GetSTAPer() <= 0.8f;
}

void GageManager::STAHeal(float _value, bool _playEffect) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // The house is made with the start island; before that there is nothing to allow.
    if (HomeManager* home = hub->m_homeManager.Get()) home->m_canSleep = true;
    CharaStatus* status = PlayerStatus();
    // The fraction is dropped before healing, so 12.7 heals 12. What StaHeal returns as surplus
    // goes to the food stock below.
    const float overflow = status->StaHeal(std::trunc(_value));
    if (status->GetSTAPer() > 0.8f) {
        // Only BGM4 is replaced by the day's music; any other track plays on undisturbed.
        if (hub->m_audioManager->GetPlayBGMID() == static_cast<int>(AudioManager::ID_BGM::BGM4))
            hub->PlayBGMbyDay(AudioManager::ID_BGM::NUM);
        gage_tired->StopRedImageFlash();
    }
    if (overflow > 0.0f) hub->m_foodManager->AddStock(overflow);
    if (_playEffect)
        EffectManager::PlayCureEffect(hub->Player.Get(),
                                      EffectManager::PARTICLE::HOLY_LIGHT_UPDOWN_GREEN_FAST);
}
