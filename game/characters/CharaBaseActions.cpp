// The body's actions: the dispatch behind each state, weapon attacks, the roll, the long jump, the
// super dash, the entry gates the controller and the buttons call, and turning toward an enemy.
//
// Every busy flag a sequence sets is also cleared when that sequence is killed (a hit, a roll, a
// run start or the end of a run kills them), so a killed action never leaves the player frozen.
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/records/Item.h"
#include "game/core/records/Weapon.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"

namespace {
using STATE = CharaBase::STATE_PLAYER;

void PlaySE(const glm::vec3& _pos, AudioManager::ID_SE _id) {
    AudioManager::Instance()->PlaySE(_pos, _id, 1.0f, 0.5f);
}

// Angle between the world left axis and d, negated when d points toward -z.
float SignedAngleFromLeft(const glm::vec3& _d) {
    // Height is dropped, so an enemy uphill or downhill gives the same angle as one on level
    // ground.
    const glm::vec3 flat(_d.x, 0.0f, _d.z);
    const float len = glm::length(flat);
    // A direction with no horizontal part would divide by zero below; it counts as angle 0
    // instead.
    if (len <= 0.0f) return 0.0f;
    // Rounding can push the dot product of two unit vectors slightly past 1, and acos would then
    // return NaN, hence the clamp.
    const float cosA = glm::clamp(glm::dot(glm::vec3(-1.0f, 0.0f, 0.0f), flat / len), -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosA));
    // acos yields 0 to 180 and cannot tell the two sides apart, so the sign of z decides: (0,0,1)
    // gives 90, (0,0,-1) gives -90 and (1,0,0) gives 180.
    return _d.z < 0.0f ? -angle : angle;
}
} // namespace

// Converts the left-axis angle to a yaw in degrees where 0 faces +z: (0,0,1) gives 90 - 90 = 0,
// (1,0,0) gives 180 - 90 = 90 and (-1,0,0) gives -90. A direction with no horizontal part also
// comes out as -90.
float CharaBase::YawToward(const glm::vec3& _d) {
    return SignedAngleFromLeft(_d) - 90.0f;
}

// Starts what belongs to a state and returns false when that action is refused. States without an
// action of their own do nothing here and report true.
bool CharaBase::Action(STATE_PLAYER _state) {
    switch (_state) {
    case STATE::ATTACK_SPEAR:
        // The two rates are fractions of the sword's animation time: the wait before the weapon
        // collider opens, then how long it stays open.
        return WeaponAttack(0.8f, 0.6f);
    case STATE::ROLLING:
        return RollAction();
    case STATE::ATTACK_SPEAR_VERY_SHORT:
        return WeaponAttack(0.5f, 0.4f);
    case STATE::LONG_JUMP:
        return LongJumpAction();
    case STATE::ATTACK_SWORD:
    case STATE::ATTACK_SWORD_COMBO_1:
        return WeaponAttack(m_attackStartRate, m_attackEndRate);
    default:
        return true;
    }
}

// Runs one swing as a timed sequence. If T were 1 second, rates 0.8 and 0.6 would open the
// collider at 0.8 s, close it at 1.4 s and reset the action flags at 1.6 s. The return value says
// that the swing began, not that it hit anything.
bool CharaBase::WeaponAttack(float _startRate, float _lengthRate) {
    if (IsCannotFlg()) return false;
    m_isAttacking = true;
    TurnForNearEnemy(0.1f);
    // The sword's time for every weapon kind.
    const float T = ANIM_TIME[static_cast<size_t>(STATE::ATTACK_SWORD)];
    // The callbacks run on later frames, so each tests this reference before it touches the body.
    engine::Ref<CharaBase> self = this;
    m_attackSequence.Kill();
    m_attackSequence =
        engine::Tweens::NewSequence()
            .AppendInterval(T * _startRate)
            .AppendCallback([self] {
                if (!self) return;
                // Marks the start of the hit window, whereas m_isAttacking already covers the
                // wind-up before it.
                self->m_isAttackingMargin = true;
                const glm::vec3 pos = self->transform()->position();
                const std::string& word = WORD_ATTACK[static_cast<size_t>(engine::Random::Range(0, 3))];
                GameUtility::Show3DText(word, pos + glm::vec3(0.0f, 3.0f, 0.0f), 0.4f,
                                        PopText::POPTEXT_TYPE::NORMAL, std::nullopt, 1.0f, true, 50);
                if (self->m_weapon) self->m_weapon->SetColliderActive();
                const Item* item = GameCommonManager::GetInstance()->m_itemManager->GetPlayerEquipItem();
                const bool holy = item && item->m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001;
                PlaySE(pos, holy ? AudioManager::ID_SE::SWING2 : AudioManager::ID_SE::SUBURI);
            })
            .AppendInterval(T * _lengthRate)
            .AppendCallback([self] {
                if (self) self->WepColliderDeactive();
            })
            .AppendInterval(0.2f)
            .AppendCallback([self] {
                // Comes 0.2 s after the collider closes, which leaves a short recovery before the
                // flags are reset.
                if (self) self->ResetActionFlg();
            })
            .SetTarget(transform())
            .OnKill([self] {
                // A swing killed inside its hit window never reaches the callback that closes the
                // collider, so the hook must close it; otherwise the weapon would go on hurting
                // what it touches.
                if (!self) return;
                self->m_isAttacking = false;
                self->m_isAttackingMargin = false;
                self->WepColliderDeactive();
            });
    return true;
}

// Dashes the body 3.2 units forward during the roll animation. An attack in progress does not
// block the roll but is cut off by it, while a knock-back or an earlier roll whose flags are still
// set does block it.
bool CharaBase::RollAction() {
    if (m_isRolling || m_isRollingMargin || m_isKnockBacking) return false;
    WepColliderDeactive();
    m_attackSequence.Kill();
    m_isAttacking = false;
    m_isRolling = true;
    m_isRollingMargin = true;
    engine::Transform* t = transform();
    // The end point is fixed here, so turning during the roll does not bend its path.
    const glm::vec3 target = t->position() + t->forward() * 3.2f;
    const float time = ANIM_TIME[static_cast<size_t>(STATE::ROLLING)];
    engine::Ref<CharaBase> self = this;
    // x and z only: the height stays with ground snapping.
    m_rollSequence = engine::Tweens::NewSequence()
                         .Append(engine::DOMoveX(t, target.x, time).SetEase(engine::Ease::Linear))
                         .Join(engine::DOMoveZ(t, target.z, time).SetEase(engine::Ease::Linear))
                         .AppendCallback([self] {
                             if (self) self->ResetActionFlg();
                         })
                         .AppendInterval(1.0f)
                         .AppendCallback([self] {
                             // Falls one second after the movement ends.
                             if (self) self->m_isRollingMargin = false;
                         })
                         .SetTarget(t)
                         .OnKill([self] {
                             if (!self) return;
                             self->m_isRolling = false;
                             self->m_isRollingMargin = false;
                         });
    engine::Log::Info("ローリング実行");
    return true;
}

// Leaps 5 units forward in one arc, with a jump power of 2.5. The jump counts as busy until 0.3 s
// after landing: 0.1 s to the movement check and 0.2 s more to the flag.
bool CharaBase::LongJumpAction() {
    if (IsCannotFlg()) return false;
    // Killed before the flag is set: its kill hook clears the flag.
    m_jumpSeq.Kill();
    m_isJumping = true;
    engine::Log::Info("ロングジャンプ実行");
    engine::Transform* t = transform();
    PlaySE(t->position(), AudioManager::ID_SE::JUMP);
    glm::vec3 target = t->position() + t->forward() * 5.0f;
    // The landing height comes from the ground at the landing spot, not from the take-off point,
    // so a jump onto a higher or lower level ends on that level.
    target.y = GroundBelow(target, t->position().y);
    engine::Ref<CharaBase> self = this;
    m_jumpSeq =
        engine::Tweens::NewSequence()
            .Append(engine::DOJump(t, target, 2.5f, 1, ANIM_TIME[static_cast<size_t>(STATE::LONG_JUMP)])
                        .SetEase(engine::Ease::Linear))
            .AppendInterval(0.1f)
            .AppendCallback([self] {
                // Needs a PlayerController on the same object, since the result is used without a
                // null test.
                if (self) self->gameObject()->GetComponent<PlayerController>()->CheckMove(true);
            })
            .AppendInterval(0.2f)
            .AppendCallback([self] {
                if (self) self->m_isJumping = false;
            })
            .SetTarget(t)
            .OnKill([self] {
                if (self) self->m_isJumping = false;
            });
    return true;
}

void CharaBase::LongJump() {
    if (!IsRunOrIdle()) return;
    PlayAnimForce(STATE::LONG_JUMP, false, true);
    // Charged also when the jump is refused: a press just after landing, while the last jump's
    // flag is still set, costs its hunger and does not jump.
    gameObject()->GetComponent<PlayerController>()->SubSTA(-RATE_STA_JUMP);
}

void CharaBase::SuperDash(bool _end) {
    if (_end)
        PlayAnimForce(STATE::IDLE, false, true);
    else
        PlayAnimForce(STATE::SUPER_DASH, true, true);
}

// Asking for the state that is already showing does nothing, so repeated calls do not restart a
// swing.
void CharaBase::AttackAnim(STATE_PLAYER _state) {
    if (IsCannotFlg()) return;
    if (_state != nowAnimState && IsRunOrIdle()) PlayAnimForce(_state, false, false);
}

// m_isAttacking is deliberately absent from the test, because a roll may interrupt a swing;
// RollAction then closes the weapon and ends the attack sequence.
void CharaBase::Rolling() {
    if (m_isKnockBacking || m_isJumping || m_isRolling || nowAnimState == STATE::ROLLING) return;
    PlayAnimForce(STATE::ROLLING, false, true);
}

// Returns false while a knock-back, attack or roll holds the body, so the caller can tell that the
// run was refused.
bool CharaBase::Run() {
    if (m_isKnockBacking || m_isAttacking || m_isRolling) return false;
    PlayAnimForce(STATE::RUN, false, false);
    return true;
}

void CharaBase::Idle() {
    if (m_isKnockBacking || m_isAttacking || m_isRolling) return;
    PlayAnimForce(STATE::IDLE, false, false);
}

// The state test keeps a repeated call from restarting the motion from its first frame.
void CharaBase::Anim_pickUp() {
    if (nowAnimState != STATE::PICK) PlayAnimForce(STATE::PICK, true, true);
}

void CharaBase::Anim_craft() {
    if (nowAnimState != STATE::CRAFT_MOT) PlayAnimForce(STATE::CRAFT_MOT, true, true);
}

// Unlike the standing craft motion, sitting down is accepted just from running or idling.
void CharaBase::Anim_craft_sitting() {
    if (IsRunOrIdle()) PlayAnimForce(STATE::CRAFT_SIT, true, true);
}

void CharaBase::Anim_throw() {
    if (nowAnimState != STATE::THROW) PlayAnimForce(STATE::THROW, true, true);
}

void CharaBase::Anim_motion(STATE_PLAYER _state) {
    if (_state != nowAnimState) PlayAnimForce(_state, true, true);
}

// Turns the body to the nearest enemy in range and returns that enemy's angle from the left axis,
// not a yaw. Without an enemy in range it returns 0 and leaves the body as it is.
float CharaBase::TurnForNearEnemy(float _time) {
    engine::Transform* t = transform();
    float sqr = 0.0f;
    EnemyAI* enemy = GameCommonManager::GetInstance()->m_enemyManager->GetMostNearEnemy(t->position(), sqr);
    // sqr is filled in by the search and is a squared distance, so the limit it is compared with
    // must be squared too.
    if (!enemy || sqr > TURN_NEAR_SQR) return 0.0f;
    const glm::vec3 d = enemy->transform()->position() - t->position();
    const float target = SignedAngleFromLeft(d);
    const float current = SignedAngleFromLeft(t->forward());
    // The given time is that of a half turn, and smaller turns take their share: from 0 to 90
    // degrees with 0.1 s lasts 90 / 180 * 0.1 = 0.05 s. Subtracting 90 is the same conversion as
    // in YawToward.
    engine::DORotate(t, glm::vec3(0.0f, target - 90.0f, 0.0f), std::fabs(target - current) / 180.0f * _time);
    return target;
}
