// The survival loop: island tracking, hunger, tiredness, the heart, the hunger alarm and starvation.
// Movement, attacks and rolls: PlayerControllerMove.cpp.
#include "game/characters/PlayerController.h"

#include <cmath>
#include <cstdio>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/FoodManager.h"
#include "game/characters/GageManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/world/EndingFlgManager.h"
#include "game/world/EndingManager.h"
#include "game/world/IslandManager.h"
#include "game/world/MiniWorldMap.h"

namespace {
AudioManager* Audio() {
    return GameCommonManager::GetInstance()->m_audioManager.Get();
}

// The playing track doubles as the alarm's on/off state, so no separate flag is kept.
bool IsHungerMusic() {
    return Audio()->GetPlayBGMID() == static_cast<int>(AudioManager::ID_BGM::BGM4);
}
} // namespace

void PlayerController::Start() {
    Init();
    m_charaBase = gameObject()->GetComponent<CharaBase>();
    m_charaStatusRef = gameObject()->GetComponent<CharaStatus>();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    m_gageManager = hub->m_gageManager;
    m_islandManager = hub->m_islandManager;
}

void PlayerController::Init() {
    m_isStaZero = false;
    m_isStaUnder80per = false;
    // With -1 as the old id, the next TrackIsland that finds any other id runs its full set of
    // updates, even on the island where the player already stands.
    islandID_old = -1;
    islandID_now = 0;
    engine::Tweens::KillByTarget(transform());
}

void PlayerController::Update() {
    if (m_isPause) return;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (hub->IsGameOver() || m_charaBase->m_isDeath) return;
    const float dt = engine::Time::deltaTime;
    m_followGage->UpdateLocal(true);
    TrackIsland();

    // SubSTA comes before the alarm and the starvation check, since it refreshes the two flags
    // they read.
    SubSTA(-(dt * m_gageManager->GetSubSTARate()));
    const float day = static_cast<float>(hub->m_passDay);
    // Night raises tiredness by 2 per second. By day the base rate is divided by a growing root:
    // it counts in full at m_passDay 0 and by half at 3, as sqrt(3 + 1) is 2.
    const float shown = hub->m_isNight ? SubTRD(-2.0f * dt)
                                       : SubTRD(m_gageManager->RATE_BASE_TIRED_SUB * dt / std::sqrt(day + 1.0f));
    UpdateHeart(shown, dt);
    UpdateHungerAlarm();

    if (m_isStaZero) {
        hub->m_deathReason = GameCommonManager::DEATH_REASON::GASHI;
        m_charaBase->Die();
        // No colour class has the index -1, so the next refresh in SubTRD writes the colour again.
        colorIdx = -1;
        return;
    }
    AutoAttack();
    CheckRolling();
}

void PlayerController::TrackIsland() {
    const int id = m_islandManager->SearchInIslandID(transform()->position());
    islandID_now = id;
    if (id == islandID_old) return;
    m_charaStatusRef->IslandID = id;
    islandID_old = id;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    m_islandManager->UpdateIslandUIInfo(m_islandManager->GetPlayerIsland());
    hub->m_miniWorldMap->UpdateIslandInfoSymple(id);
    hub->m_miniWorldMap->UpdateIslandArrowIcon(id);
    const EndingFlgManager::ENDING_PATTERN pattern = EndingFlgManager::JudgeEnding(1);
    if (pattern != EndingFlgManager::ENDING_PATTERN::NONE) hub->m_endingManager->StartEnding(pattern);
    hub->m_itemManager->PlayAllItemEffect(id);
}

void PlayerController::RefreshMeterFlags() {
    // The negated comparison makes a NaN meter count as empty, as well as zero and below.
    m_isStaZero = !(m_charaStatusRef->STA > 0.0f);
    m_isStaUnder80per = m_charaStatusRef->GetSTAPer() < 0.8f;
}

void PlayerController::SubSTA(float _per) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // The stock gets the amount as a positive share: a drain of -0.001 asks it for 0.001, and only
    // when it refuses does the meter lose that share.
    if (!hub->m_foodManager->SubStockPer(-_per)) m_charaStatusRef->StaHealPer(_per);
    // Also when the stock paid: eating may have refilled the meter since the last drain.
    RefreshMeterFlags();
}

float PlayerController::SubTRD(float _per) {
    m_charaStatusRef->AddTired(-_per);
    // Time collects until it exceeds oneTime; the frames before that return 0, which UpdateHeart
    // takes as no new figure.
    if (!(subRateCnt > oneTime)) {
        subRateCnt += engine::Time::deltaTime;
        return 0.0f;
    }
    subRateCnt = 0.0f;
    // Example: a drain rate of 0.05 gives r = 1.0, so the yellow class 1; the text shows 0.70,
    // while the caller gets the full 1.0.
    const float r = m_gageManager->GetSubSTARate() * 20.0f;
    const int cls = r > 1.4f ? 2 : r > 0.8f ? 1 : 0;
    engine::ui::Text* text = m_followGage->m_subRateText.Get();
    if (cls != colorIdx) {
        static const engine::Color kColors[] = {engine::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                                engine::Color(1.0f, 0.9f, 0.0f, 1.0f),
                                                engine::Color(1.0f, 0.0f, 0.0f, 1.0f)};
        text->color = kColors[cls];
        colorIdx = cls;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(r - 0.3f));
    text->text = buf;
    return r;
}

void PlayerController::UpdateHeart(float _subTRD, float _dt) {
    if (_subTRD > 0.0f) subTRDrate = _subTRD;
    // A figure of 1.0 moves the scale by 5 per second, so the way from 1.0 to 1.8 takes about 0.16
    // s. Until the first figure arrives the heart stands still.
    const float step = subTRDrate * _dt * 5.0f;
    heartSize += isPlus ? step : -step;
    m_followGage->m_heartObj->transform()->SetLocalScale(glm::vec3(heartSize));
    // The limits set the direction instead of toggling it, so an overshoot past 1.8 in a long
    // frame still turns back.
    if (heartSize >= 1.8f)
        isPlus = false;
    else if (heartSize <= 1.0f)
        isPlus = true;
}

void PlayerController::UpdateHungerAlarm() {
    GageCtrl* tired = m_gageManager->GetTiredGage();
    if (m_isStaUnder80per || m_gageManager->IsNeedRedFlash()) {
        // While the track plays, the text and the flash are not started again each frame.
        if (IsHungerMusic()) return;
        Audio()->PlayBGMwithFadeOut(AudioManager::ID_BGM::BGM4, 1.0f, 0.3f);
        GameUtility::ShowFlavorText(TEXT_HUNGRY, 2.0f);
        tired->FlashRedImage();
    } else if (IsHungerMusic()) {
        GameCommonManager::GetInstance()->PlayBGMbyDay(AudioManager::ID_BGM::NUM);
        tired->StopRedImageFlash();
    }
}

void PlayerController::SetFollowUI() {
    m_followGage->UpdateLocal(false);
}

void PlayerController::ShowFollowUI() {
    auto* group = m_followGage->gameObject()->GetComponent<engine::ui::CanvasGroup>();
    engine::DOFade(group, 1.0f, 1.0f);
}

void PlayerController::HideFollowUI() {
    auto* group = m_followGage->gameObject()->GetComponent<engine::ui::CanvasGroup>();
    // A fade still running from ShowFollowUI would raise the alpha again after this.
    engine::Tweens::KillByTarget(group);
    group->alpha = 0.0f;
}
