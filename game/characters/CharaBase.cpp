#include "game/characters/CharaBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/GageManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/records/Weapon.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"

const std::array<std::string, 3> CharaBase::WORD_ATTACK = {"セイッ!", "てやっ!", "とうっ!"};

namespace {
using STATE = CharaBase::STATE_PLAYER;

// The first attack time the hub's weapon table gives for that state, 0 when none.
float TableAnimTime(int _anim) {
    for (const CWeaponSizeMap& row : GameCommonManager::WEAPON_PARAM_MAP)
        if (row.anim == _anim) return row.defaultAnimTimeAtk;
    return 0.0f;
}
} // namespace

// The names are looked up by the state's number, so their order must follow the enum. Numbers
// below 0 or above ANIM_NUM give an empty string.
std::string CharaBase::GetAnimNameByEnum(STATE_PLAYER _state) {
    static const char* const kNames[] = {"IDLE",
                                         "RUN",
                                         "ATTACK_SPEAR",
                                         "ROLLING",
                                         "ATTACK_SPEAR_SHORT",
                                         "ATTACK_SPEAR_VERY_SHORT",
                                         "PICK",
                                         "CRAFT_MOT",
                                         "LONG_JUMP",
                                         "CRAFT_SIT",
                                         "ATTACK_SWORD",
                                         "ATTACK_SWORD_COMBO_1",
                                         "DAMAGED",
                                         "SUPER_DASH",
                                         "THROW",
                                         "DIE",
                                         "DIE_UP",
                                         "NONE"};
    const int i = Index(_state);
    return i >= 0 && i <= ANIM_NUM ? kNames[i] : "";
}

void CharaBase::Awake() {
    // States not set below keep a time of 0, IDLE and RUN among them. ChangeAnimCol then leaves
    // m_animStateTime at 0, which UpdateStateTimer never touches, so such a state lasts until
    // something replaces it.
    ANIM_TIME = {};
    ANIM_TIME[Index(STATE::ATTACK_SPEAR)] = 1.8f;
    ANIM_TIME[Index(STATE::ROLLING)] = 0.4f;
    ANIM_TIME[Index(STATE::ATTACK_SPEAR_SHORT)] = 0.6f;
    ANIM_TIME[Index(STATE::ATTACK_SPEAR_VERY_SHORT)] = TableAnimTime(GameCommonTables::ANIM_ATTACK_SPEAR_VERY_SHORT);
    ANIM_TIME[Index(STATE::PICK)] = 0.4f;
    ANIM_TIME[Index(STATE::CRAFT_MOT)] = 0.5f;
    ANIM_TIME[Index(STATE::LONG_JUMP)] = 0.6f;
    ANIM_TIME[Index(STATE::CRAFT_SIT)] = 1.0f;
    ANIM_TIME[Index(STATE::ATTACK_SWORD)] = TableAnimTime(GameCommonTables::ANIM_ATTACK_SWORD);
    ANIM_TIME[Index(STATE::ATTACK_SWORD_COMBO_1)] = 1.5f;
    ANIM_TIME[Index(STATE::DAMAGED)] = 0.2f;
    ANIM_TIME[Index(STATE::SUPER_DASH)] = 2.0f;
    ANIM_TIME[Index(STATE::THROW)] = 1.0f;
    ANIM_TIME[Index(STATE::DIE)] = 5.0f;
    ANIM_SPEED = {};
    status = gameObject()->GetComponent<CharaStatus>();
    m_animator = gameObject()->GetComponent<engine::Animator>();
    m_rigidBody = gameObject()->GetComponent<engine::Rigidbody>();
}

void CharaBase::Start() {
    if (m_weapon) {
        m_weapon->parent = gameObject();
        m_weapon->SetColliderDeactive();
    }
    // The player gets stamina and tiredness gauges, an enemy at most an HP gauge. The pointers not
    // assigned here are why HealAll tests each one before use.
    if (IsPlayer()) {
        GageManager* gauges = GameCommonManager::GetInstance()->m_gageManager.Get();
        m_staGageCtrlCpy = gauges->GetSTAGage();
        m_tiredGageCtrlCpy = gauges->GetTiredGage();
    } else {
        // A cat's body has no enemy brain.
        if (const EnemyAI* ai = gameObject()->GetComponent<EnemyAI>()) m_hpGageCtrlCpy = ai->GetHpGageCtrl();
    }
    // When several rows name the same animation, the last one sets the speed, whereas
    // TableAnimTime takes its duration from the first.
    for (const CWeaponSizeMap& row : GameCommonManager::WEAPON_PARAM_MAP)
        if (row.anim >= 0 && row.anim < ANIM_NUM) ANIM_SPEED[static_cast<size_t>(row.anim)] = row.defaultAtkSpeed;
}

void CharaBase::OnDisable() {
    // The state change routine stops with the object; nothing else would clear its mark.
    m_isChangeAnimCol = false;
}

void CharaBase::SetTotalScoreText(int _score) {
    // Nothing in hand (a removed weapon writes 0) shows no number over the player; a beast without
    // an HP bar has no text for it.
    if (m_totalScoreText) m_totalScoreText->text = _score > 0 ? std::to_string(_score) : std::string();
}

bool CharaBase::IsRunOrIdle() const {
    return nowAnimState == STATE::IDLE || nowAnimState == STATE::RUN || nowAnimState == STATE::NONE;
}

// _isForce only gets past a change already in progress. A request for the current state, or one
// that Action refuses, is still dropped.
void CharaBase::PlayAnimForce(STATE_PLAYER _anim, bool _isThrowIdle, bool _isForce) {
    if (!IsPlayer()) return;
    StartCoroutine(ChangeAnimCol(_anim, _isThrowIdle, _isForce));
}

engine::Routine CharaBase::ChangeAnimCol(STATE_PLAYER _anim, bool _isThrowIdle, bool _isForce) {
    if (!_isForce && m_isChangeAnimCol) co_return;
    if (_anim == nowAnimState) co_return;
    if (!Action(_anim)) co_return;
    m_isChangeAnimCol = true;
    nowAnimState = _anim;
    if (_isThrowIdle) {
        m_animator->SetInteger("ANIM_STATE", Index(STATE::IDLE));
        co_await engine::NextFrame();
    }
    const int i = Index(_anim);
    const bool timed = i < ANIM_NUM;
    if (timed && ANIM_SPEED[static_cast<size_t>(i)] > 0.0f)
        m_animator->SetFloat("attackSpeed", ANIM_SPEED[static_cast<size_t>(i)]);
    co_await engine::NextFrame();
    m_animator->SetInteger("ANIM_STATE", i);
    m_animStateTime = timed ? ANIM_TIME[static_cast<size_t>(i)] : 0.0f;
    co_await engine::Wait(m_animStateTime);
    // In this order: a plain RUN or IDLE asked for here is refused and asked again next frame.
    SetIdleOrRunAnim();
    m_isChangeAnimCol = false;
}

void CharaBase::UpdateStateTimer(float _dt) {
    if (m_animStateTime > 0.0f) m_animStateTime -= _dt;
    if (m_animStateTime < 0.0f) {
        nowAnimState = STATE::NONE;
        // Used up once: a run-out time left below 0 would also end the next state in the two
        // frames before that state sets its own time.
        m_animStateTime = 0.0f;
    }
}

void CharaBase::Update() {
    if (m_isPause) return;
    // Only the beasts' bodies are rigid bodies.
    if (m_rigidBody) {
        m_rigidBody->SetVelocity(glm::vec3(0.0f));
        m_rigidBody->SetAngularVelocity(glm::vec3(0.0f));
    }
    if (GameCommonManager::GetInstance()->IsGameOver() || m_isDeath) return;
    const float dt = engine::Time::deltaTime;
    m_settiCnt += dt;
    // With m_isAnimTypeBool set, the countdown is off and nowAnimState does not fall back to NONE
    // by itself.
    if (!m_isAnimTypeBool) UpdateStateTimer(dt);
    if (IsPlayer()) CheckSea(dt);
    if (!m_isSetti) return;
    if (IsPlayer()) {
        Setti(dt);
    } else if (m_settiCnt > 0.1f) {
        // Enemies snap every 0.1 s over the time gathered since, so their speed is the player's.
        Setti(m_settiCnt);
        m_settiCnt = 0.0f;
    }
}

float CharaBase::GroundBelow(const glm::vec3& _pos, float _none) const {
    // The lowest float marks "no ground", since no real height comes near it. In that case _none
    // is returned as given; a height that was found is raised to at least GROUND_FLOOR.
    constexpr float kNothing = -std::numeric_limits<float>::max();
    const float ground = GameUtility::GetUptoDownPos(_pos, gameObject(), kNothing);
    return ground == kNothing ? _none : std::max(ground, GROUND_FLOOR);
}

void CharaBase::Setti(float _dt) {
    engine::Transform* t = transform();
    glm::vec3 p = t->position();
    // With no ground at all below, the body keeps its height: sinking to the floor would leave it
    // under the reach of the ground ray, unable to find the land again.
    const float target = GroundBelow(p, p.y - status->settiPosY) + status->settiPosY;
    // With no ground, the offset subtracted for the fallback is added back: at height 3 with
    // settiPosY 1, the fallback is 2, the target 3 and the gap 0, so the next line returns.
    const float gap = target - p.y;
    if (std::fabs(gap) < SETTI_BAND) return;
    // Never past the target, however long the frame: a long frame lands instead of bouncing.
    const float step = std::min(SETTI_SPEED * _dt, std::fabs(gap));
    // With a gap of -0.5 and a frame worth 0.8 of travel, step is 0.5 and the body lands exactly
    // on the target.
    p.y += gap < 0.0f ? -step : step;
    t->SetPosition(p);
}

// A PlayerController chooses between running and standing through CheckMove; without one the
// character just goes to IDLE.
void CharaBase::SetIdleOrRunAnim() {
    if (!IsPlayer()) return;
    if (PlayerController* controller = gameObject()->GetComponent<PlayerController>())
        controller->CheckMove(true);
    else
        PlayAnimForce(STATE::IDLE, false, false);
}

void CharaBase::ResetActionFlg() {
    m_isAttacking = false;
    m_isJumping = false;
    m_isRolling = false;
    m_isAttackingMargin = false;
    // NONE has to be set before the request below, or ChangeAnimCol would refuse it whenever the
    // wanted state equals the old one.
    nowAnimState = STATE::NONE;
    SetIdleOrRunAnim();
}

void CharaBase::ResetJump() {
    m_isJumping = false;
    m_jumpSeq.Kill();
}

// Needs a valid _weaponObj and m_weaponPos. Objects already under m_weaponPos stay there;
// RemoveWeapon is what clears them.
void CharaBase::EquipWeapon(engine::GameObject* _weaponObj) {
    m_weapon = _weaponObj->GetComponent<Weapon>();
    // The hit rule reads the holder of the weapon that struck.
    if (m_weapon) m_weapon->parent = gameObject();
    _weaponObj->transform()->SetParent(m_weaponPos->transform(), false);
}

void CharaBase::RemoveWeapon() {
    m_weapon.Reset();
    // Destroys every child of the mount and not just the weapon, after the reference to it has
    // been dropped.
    for (engine::GameObject* child : m_weaponPos->ChildObjects())
        engine::Destroy(child);
    SetTotalScoreText(0);
    GameCommonManager::GetInstance()->m_itemManager->UnEquipPlayerItem();
}

void CharaBase::WepColliderDeactive() {
    if (m_weapon) m_weapon->SetColliderDeactive();
}

void CharaBase::HealAll(bool _playEffect) {
    status->Heal(9999.0f);
    status->TRD = 0.0f;
    m_isMuteki = false;
    SetIdleOrRunAnim();
    nowAnimState = STATE::NONE;
    m_animStateTime = 0.0f;
    m_isDeath = false;
    m_tiredGageCtrlCpy->StopRedImageFlash();
    // Below the start rate always: the meter restarts full and the rest goes into the food stock.
    if (status->GetSTAPer() < GameCommonManager::STA_START_RATE) {
        status->STA = 0.0f;
        GameCommonManager::GetInstance()->m_gageManager->STAHeal(
            GameCommonManager::STA_START_RATE * status->MaxSTA, _playEffect);
    }
}
