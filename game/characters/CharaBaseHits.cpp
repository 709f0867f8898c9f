// The body's sea check, invincibility, death and the meat drop. Hits by weapons come with the
// enemies.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/records/Weapon.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemPopManager.h"
#include "game/world/IslandManager.h"

namespace {
using STATE = CharaBase::STATE_PLAYER;

constexpr const char* TEXT_SEA = "海水に入ると\u00A0疲れます";
constexpr float SEA_TIRED = 15.0f;
// Seconds in the sea between two sea hits.
constexpr float SEA_HIT_PERIOD = 2.0f;

// Parameters are taken by value, so the routine needs nothing from the dead body while it waits
// between pieces. A count of 0 ends it without a drop.
engine::Routine ShowMeatsCol(Island* _island, glm::vec3 _from, int _count, Item::TYPE_ITEM _kind) {
    engine::Ref<Island> island = _island;
    for (int i = 0; i < _count; ++i) {
        // Pieces start 5 units up and at most 1.5 to each side, so they rain down around the spot.
        const glm::vec3 offset(engine::Random::Range(-1.5f, 1.5f), 5.0f, engine::Random::Range(-1.5f, 1.5f));
        GameCommonManager::GetInstance()->m_ItemPopManager->PopObj(
            island.Get(), _kind, Item::TYPE_WEAPON::NONE, true, false, std::nullopt, _from + offset, true,
            true, -1);
        AudioManager::Instance()->PlaySE(_from, AudioManager::ID_SE::PON, 1.0f, 0.5f);
        // Spaces the drops out: five pieces take about 0.35 s.
        co_await engine::Wait(0.07f);
    }
}
} // namespace

// On land the timer is kept full, so a body entering the water is hit on its second check there
// and then about every 2 seconds.
void CharaBase::CheckSea(float _dt) {
    if (transform()->position().y >= POS_Y_SEA_DAMAGE) {
        m_inSeaTime = SEA_HIT_PERIOD;
        return;
    }
    if (m_inSeaTime > SEA_HIT_PERIOD) {
        DamagedFormSea(m_tiredGageCtrlCpy.Get());
        // Restarts even if invincibility swallowed the hit, so the next attempt is a full period
        // away.
        m_inSeaTime = 0.0f;
    }
    m_inSeaTime += _dt;
}

// The pending reset is cancelled first; otherwise the timer of an earlier hit would end the new
// invincibility too soon.
void CharaBase::SetMutekiState(float _time) {
    m_isMuteki = true;
    CancelInvoke("ReSetMutekiState");
    Invoke("ReSetMutekiState", _time, [this] { ReSetMutekiState(); });
}

// Also takes the body out of its hurt animation, back to idle or run.
void CharaBase::ReSetMutekiState() {
    m_isMuteki = false;
    SetIdleOrRunAnim();
}

void CharaBase::CancelActions() {
    // Reaches the attack, roll and jump together, since each sets this transform as its target;
    // their kill hooks then clear their flags.
    engine::Tweens::KillByTarget(transform());
    m_attackSequence.Kill();
    ResetActionFlg();
    if (m_weapon) {
        // The weapon runs a sequence of its own, so it is closed and stopped separately.
        m_weapon->SetColliderDeactive();
        m_weapon->m_weaponSequence.Kill();
        m_weapon->m_weaponSequence = engine::Sequence();
    }
}

// The fraction is cut off, not rounded: 7.9 shows as 7. Red marks damage to the player, blue
// damage to others.
void CharaBase::ShowHitNumber(float _value, float _time, int _fontSize) {
    const engine::Color color = IsPlayer() ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f) : engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    GameUtility::Show3DText(std::to_string(static_cast<int>(_value)), transform()->position() + glm::vec3(0.0f, 3.0f, 0.0f),
                            _time, PopText::POPTEXT_TYPE::UP, color, 0.5f, true, _fontSize);
}

// A fixed amount of tiredness without knock-back. It shares the invincibility with weapon hits, so
// either kind shields against the other for a while.
void CharaBase::DamagedFormSea(GageCtrl* /*_gageCtrl*/) {
    if (m_isMuteki) return;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_deathReason = GameCommonManager::DEATH_REASON::WATER;
    GameUtility::ShowPopupNoneBtnAtConstPos(1, TEXT_SEA, 3.0f, 0.0f, 1);
    SetMutekiState(TIME_MUTEKI);
    if (IsPlayer()) CancelActions();
    GameUtility::ShowRedFlash(hub->m_AlertRedImage.Get(), 0.03f, 2);
    status->AddTired(SEA_TIRED);
    AudioManager::Instance()->PlaySE(transform()->position(), AudioManager::ID_SE::PLAYER_DAMAGE1, 1.0f,
                                     0.5f);
    ShowHitNumber(SEA_TIRED, 0.2f, 100);
    if (DieCheck()) Die();
}

// The player dies of empty STA, everyone else of empty HP; exactly 0 counts as dead.
bool CharaBase::DieCheck() const {
    return (IsPlayer() ? status->STA : status->HP) <= 0.0f;
}

void CharaBase::Die() {
    // Once only: a second death would drop the meat and record the kill again.
    if (m_isDeath) return;
    PlayAnimForce(STATE::DIE, true, true);
    m_isDeath = true;
    // The hub's per-frame check ends the player's run.
    if (!IsPlayer()) DieEnemy();
}

// An ordinary function, not a coroutine: it has no co_await, so its body runs during the call and
// just the returned routine is delayed. A _popNum of 0 means the beast's own MeatsNum.
engine::Routine CharaBase::ShowMeats(int _modelID, int _popNum) {
    // Everything is read now: the body may be gone before the last piece falls.
    Island* island = GameCommonManager::GetInstance()->m_islandManager->GetIsland(status->IslandID);
    const int count = _popNum != 0 ? _popNum : status->MeatsNum;
    const Item::TYPE_ITEM kind = _modelID == 1 ? Item::TYPE_ITEM::HOME_MEATS : Item::TYPE_ITEM::MEAT;
    return ShowMeatsCol(island, transform()->position(), count, kind);
}
