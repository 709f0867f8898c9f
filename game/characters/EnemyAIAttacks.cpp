// The enemy's attacks: timed sequences that open and close its "ENEMY_WEAPON" collider, move the
// animal and play the effect, shake and sound. Every attack first ends the one before it, so two
// never overlap; the two routine attacks wait only while the enemy is not paused.
#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharaBase.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyAttackDressing.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/records/Weapon.h"
#include "game/core/util/GameUtility.h"

namespace {
// One AppendShake lasts 3 x 2 x 0.05 = 0.3 seconds. The fixed times in the attacks below are laid
// out around that, so changing the step or the count shifts the shake against them.
constexpr float SHAKE_STEP = 0.05f;
constexpr int SHAKE_TIMES = 3;
constexpr float SE_PITCH = 1.0f;
constexpr float SE_VOLUME = 0.5f;

void PlaySEAtCamera(AudioManager::ID_SE _id) {
    AudioManager::Instance()->PlaySE(engine::Camera::main()->transform()->position(), _id, SE_PITCH,
                                     SE_VOLUME);
}

// Direction on the ground plane. A target straight above or below gives the zero vector instead of
// a division by zero, and the lunge built on it then goes nowhere.
glm::vec3 FlatNormal(const glm::vec3& _v) {
    const glm::vec3 flat(_v.x, 0.0f, _v.z);
    return glm::dot(flat, flat) > 0.0f ? glm::normalize(flat) : glm::vec3(0.0f);
}
} // namespace

void EnemyAI::OpenWeapon() {
    m_weapon->SetColliderActive();
}

void EnemyAI::PlayAtkSE() {
    // Only the beasts with a special attack have a sound of their own.
    if (m_enemySpecial) PlaySEAtCamera(m_enemySpecial->m_atkSE);
}

// Holds moves that run outside the attack sequence, which killing the sequence would not reach.
// Finished ones are dropped here so the list does not grow with each attack.
void EnemyAI::KeepMove(const engine::Tween& _tween) {
    std::erase_if(m_atkMoveTweens, [](const engine::Tween& _t) { return !_t.IsActive(); });
    m_atkMoveTweens.push_back(_tween);
}

void EnemyAI::TurnToFace(const glm::vec3& _v, float _time) {
    KeepMove(engine::DORotate(transform(), glm::vec3(0.0f, FacingYaw(_v), 0.0f), _time));
}

// Waits at least one frame, even for 0 seconds, and ends on the first frame that reaches the time:
// 0.05 seconds at 0.02 per frame takes three frames.
engine::Routine EnemyAI::WaitActive(float _seconds) {
    float passed = 0.0f;
    do {
        co_await engine::NextFrame();
        if (!m_isPause) passed += engine::Time::deltaTime;
    } while (passed < _seconds);
}

// Works with nothing running too, as the handles are checked and emptied. Routines are stopped
// first so that they cannot open the collider or add a move again; the collider is closed last.
void EnemyAI::StopAtcAction() {
    if (col) StopCoroutine(col);
    col = {};
    if (m_spinRoutine) StopCoroutine(m_spinRoutine);
    m_spinRoutine = {};
    m_enemyAtcSequence.Kill();
    m_enemyAtcSequence = {};
    // Completing, not killing: the effect's sequence is what removes the effect and its count.
    m_atkEffectSequence.Complete();
    m_atkEffectSequence = {};
    for (auto& move : m_atkMoveTweens) move.Kill();
    m_atkMoveTweens.clear();
    WepColliderDeactive();
}

engine::Sequence EnemyAI::BeginAttackSequence() {
    // Must come before the new sequence is stored, or it would kill that one. For the same reason
    // callers start their turn only after this method, since kept moves are killed here as well.
    StopAtcAction();
    engine::Ref<EnemyAI> self(this);
    m_enemyAtcSequence = engine::Tweens::NewSequence();
    // A sequence that ends early (killed, or its object gone) must not leave the collider open.
    m_enemyAtcSequence.SetTarget(transform()).OnKill([self] {
        if (self) self->m_weapon->SetColliderDeactive();
    });
    // Callers go on adding steps to the returned copy, which relies on it and the member standing
    // for the same sequence.
    return m_enemyAtcSequence;
}

// Each step out is followed by an equal step back, so the shake ends at the x where it began.
void EnemyAI::AppendShake(engine::Sequence& _seq, float _amount) {
    for (int i = 0; i < SHAKE_TIMES; ++i) {
        _seq.Append(engine::DOMoveX(transform(), _amount, SHAKE_STEP).SetRelative());
        _seq.Append(engine::DOMoveX(transform(), -_amount, SHAKE_STEP).SetRelative());
    }
}

// Timeline: turn and shake until 0.3, lunge of 0.6 units with the collider open from 0.3, step
// back from 0.35 to 0.55, then close. The direction is taken once at the start, so a player who
// moves meanwhile is not followed. Lunge and step back overlap briefly, but both are relative and
// cancel out.
void EnemyAI::AIact_attack() {
    const glm::vec3 v = m_targetPlayerCharaBase->transform()->position() - transform()->position();
    const glm::vec3 n = FlatNormal(v);
    engine::Sequence seq = BeginAttackSequence();
    TurnToFace(v, 0.3f);
    AppendShake(seq, 0.1f);
    engine::Ref<EnemyAI> self(this);
    seq.InsertCallback(0.3f, [self, n] {
        if (!self) return;
        self->KeepMove(engine::DOMove(self->transform(), n * 0.6f, 0.1f).SetRelative());
        self->OpenWeapon();
        self->PlayAtkSE();
    });
    seq.Insert(0.35f, engine::DOMove(transform(), n * -0.6f, 0.2f).SetRelative());
    seq.InsertCallback(0.55f, [self] {
        if (self) self->WepColliderDeactive();
    });
}

void EnemyAI::AIact_attackNoMotion() {
    // Stops the previous routine through col, so it has to run before col takes the new one.
    StopAtcAction();
    col = StartCoroutine(AIact_attackNoMotionCol());
}

engine::Routine EnemyAI::AIact_attackNoMotionCol() {
    const glm::vec3 v = m_targetPlayerCharaBase->transform()->position() - transform()->position();
    const float yaw = FacingYaw(v);
    TurnToFace(v, 0.3f);
    co_await WaitActive(m_atkTiming[0]);
    if (m_enemySpecial) {
        if (m_enemySpecial->m_attackParticleID != EffectManager::PARTICLE::NUM) {
            // Turns the offset by the yaw taken at the start, so the effect lies toward where the
            // player was then: a yaw of 90 turns (0, 0, 2) into (2, 0, 0).
            const glm::vec3 margin = engine::Transform::EulerToQuat(glm::vec3(0.0f, yaw, 0.0f)) *
                                     m_enemySpecial->m_posOffset;
            m_atkEffectSequence = EffectManager::PlayEffectNew(
                gameObject(), m_enemySpecial->m_attackParticleID, margin,
                m_enemySpecial->m_rotateOffset + glm::vec3(0.0f, yaw, 0.0f), false, std::nullopt, 0.0f);
            GameUtility::ShakeCamera(0.3f, m_enemySpecial->m_shakeLevel);
        }
        PlayAtkSE();
    }
    engine::Log::Info("攻撃コリジョン有効化登録 " + std::to_string(engine::Time::deltaTime));
    OpenWeapon();
    co_await WaitActive(m_atkTiming[1]);
    WepColliderDeactive();
}

void EnemyAI::AIact_backAttack() {
    engine::Log::Info("回転アタック " + std::to_string(engine::Time::deltaTime));
    StopAtcAction();
    m_spinRoutine = StartCoroutine(AIact_rotateAtkNoMotionCol());
}

// Only a beast with an EnemySpecial spins; its collider then stays open 0.2 seconds longer than
// m_atkTiming[1]. The spin runs on its own for 0.6 seconds, so the collider may close before or
// after it ends.
engine::Routine EnemyAI::AIact_rotateAtkNoMotionCol() {
    co_await WaitActive(m_atkTiming[0]);
    engine::Log::Info("攻撃コリジョン有効化登録 " + std::to_string(engine::Time::deltaTime));
    OpenWeapon();
    if (m_enemySpecial) {
        GameUtility::ShakeCamera(0.3f, m_enemySpecial->m_shakeLevel);
        PlayAtkSE();
        // A relative full turn brings the beast back to its old heading; FastBeyond360 lets the
        // tween travel the whole way round.
        KeepMove(engine::DORotate(transform(), glm::vec3(0.0f, -360.0f, 0.0f), 0.6f, engine::RotateMode::FastBeyond360)
                     .SetRelative());
        co_await WaitActive(0.2f);
        if (m_enemySpecial->m_attackParticleID != EffectManager::PARTICLE::NUM)
            m_atkEffectSequence =
                EffectManager::PlayEffectNew(gameObject(), m_enemySpecial->m_attackParticleID,
                                             m_enemySpecial->m_posOffset,
                                             m_enemySpecial->m_rotateOffset + transform()->forward(), false,
                                             std::nullopt, 0.0f);
    }
    co_await WaitActive(m_atkTiming[1]);
    WepColliderDeactive();
}

// Goes the way the beast already faces, without turning to the player. The collider is open from
// the first moment, through the shake and the half unit back at 0.3, until the 6 unit leap from
// 0.4 lands at 0.7. The animation ends 0.1 later.
void EnemyAI::AIact_diveAttack() {
    engine::Log::Info("Dive! " + std::to_string(engine::Time::deltaTime));
    const glm::vec3 f = transform()->forward();
    engine::Sequence seq = BeginAttackSequence();
    OpenWeapon();
    AppendShake(seq, 0.1f);
    seq.Insert(0.3f, engine::DOMove(transform(), f * -0.5f, 0.1f).SetRelative().SetEase(engine::Ease::Linear));
    engine::Ref<EnemyAI> self(this);
    seq.InsertCallback(0.4f, [self] {
        if (self) self->PlayAtkSE();
    });
    engine::Transform* t = transform();
    seq.Insert(0.4f, engine::DOJump(t, f * 6.0f, 2.0f, 1, 0.3f).SetRelative().SetEase(engine::Ease::Linear));
    seq.InsertCallback(0.7f, [self] {
        if (self) self->m_weapon->SetColliderDeactive();
    });
    seq.InsertCallback(0.8f, [self] {
        if (self) self->WepColliderDeactive();
    });
}

// Timeline: turn until 0.1, shake until 0.4, half a unit back until 0.5, dash until 1.5, then rest
// until 3.5. Only the dash has the collider open.
void EnemyAI::AIact_runAttack() {
    engine::Log::Info("突進! " + std::to_string(engine::Time::deltaTime));
    constexpr float DASH_TIME = 1.0f;
    const glm::vec3 f = transform()->forward();
    engine::Sequence seq = BeginAttackSequence();
    TurnToFace(m_targetPlayerCharaBase->transform()->position() - transform()->position(), 0.1f);
    seq.AppendInterval(0.1f);
    AppendShake(seq, 0.1f);
    seq.Insert(0.4f, engine::DOMove(transform(), f * -0.5f, 0.1f).SetRelative().SetEase(engine::Ease::Linear));
    engine::Ref<EnemyAI> self(this);
    seq.InsertCallback(0.5f, [self] {
        if (!self) return;
        engine::Transform* t = self->transform();
        // Read now rather than at the start, because the turn toward the player has finished by
        // this time. The dash covers 15 units along this heading in DASH_TIME.
        const glm::vec3 g = t->forward();
        glm::vec3 target = t->position() + g * 15.0f;
        target.y = GameUtility::GetUptoDownPos(target, self->gameObject(), -10.0f) + 1.0f;
        self->OpenWeapon();
        self->PlayAtkSE();
        EffectManager::PlayEffectNew(self->gameObject(), EffectManager::PARTICLE::FIRE_WAVE, g,
                                     glm::vec3(0.0f, FacingYaw(g), 0.0f), false, std::nullopt, 5.0f);
        GameUtility::ShakeCamera(DASH_TIME, 1.0f);
        self->KeepMove(engine::DOMove(t, target, DASH_TIME).SetEase(engine::Ease::Linear));
    });
    seq.InsertCallback(0.5f + DASH_TIME, [self] {
        if (!self) return;
        self->m_weapon->SetColliderDeactive();
        self->StartAnim(ID_ANIM::STAY);
    });
    // Clears the resting animation 2 seconds after the dash has ended.
    seq.InsertCallback(2.5f + DASH_TIME, [self] {
        if (self) self->WepColliderDeactive();
    });
}

void EnemyAI::AIact_triangleAttack() {
    engine::Log::Info("AIact_triangleAttack! " + std::to_string(engine::Time::deltaTime));
    engine::Sequence seq = BeginAttackSequence();
    TurnToFace(m_targetPlayerCharaBase->transform()->position() - transform()->position(), 0.1f);
    seq.AppendInterval(0.1f);
    AppendShake(seq, 0.1f);
    engine::Ref<EnemyAI> self(this);
    seq.InsertCallback(0.45f, [self] {
        // Set just before the first leap; its 1.8 seconds reach to 2.25, past the second landing.
        if (self) self->m_myCharaBase->SetMutekiState(1.8f);
    });
    const float turns[2] = {0.0f, 60.0f};
    for (int i = 0; i < 2; ++i) {
        const float start = 0.45f + 0.6f * static_cast<float>(i);
        const float turn = turns[i];
        seq.InsertCallback(start, [self] {
            // The second leap wants DIVE while DIVE is already running, and StartAnim would ignore
            // that.
            if (self) self->m_animRoutine = self->StartCoroutine(self->StopAndStartAnimCol(ID_ANIM::DIVE));
        });
        seq.InsertCallback(start + 0.1f, [self, turn] {
            if (!self) return;
            engine::Transform* t = self->transform();
            // Turns before the target is worked out, so the second leap goes 60 degrees off the
            // first. The collider opened by the first leap is not closed between the two.
            t->Rotate(glm::vec3(0.0f, turn, 0.0f));
            self->OpenWeapon();
            glm::vec3 target = t->position() + t->forward() * 4.0f;
            target.y = GameUtility::GetUptoDownPos(target, self->gameObject(), -10.0f);
            self->KeepMove(engine::DOJump(t, target, 1.0f, 1, 0.5f));
            PlaySEAtCamera(AudioManager::ID_SE::ENEMY_SHUN);
        });
    }
    // The second landing: 0.45 + 0.6 + 0.1 + 0.5.
    seq.InsertCallback(1.65f, [self] {
        if (!self) return;
        self->m_weapon->SetColliderDeactive();
        self->StartAnim(ID_ANIM::STAY);
    });
}

// Shakes until 0.3, turns to the player from 0.45 to 0.55, then flies until 1.25. The collider is
// open from the start of the turn to the end of the flight.
void EnemyAI::AIact_flyAttack() {
    engine::Log::Info("空中攻撃! " + std::to_string(engine::Time::deltaTime));
    constexpr float FLY_TIME = 0.7f;
    engine::Sequence seq = BeginAttackSequence();
    AppendShake(seq, 0.3f);
    engine::Ref<EnemyAI> self(this);
    seq.InsertCallback(0.45f, [self] {
        if (!self) return;
        PlaySEAtCamera(AudioManager::ID_SE::BIRD);
        self->TurnToFace(
            self->m_targetPlayerCharaBase->transform()->position() - self->transform()->position(), 0.1f);
        self->OpenWeapon();
        self->StartAnim(ID_ANIM::ATTACK);
    });
    seq.InsertCallback(0.55f, [self] {
        if (!self) return;
        engine::Transform* t = self->transform();
        // The heading is read when the 0.1 second turn is due to end, so the 10 units go toward
        // where the player stood at 0.45.
        self->KeepMove(engine::DOMove(t, t->forward() * 10.0f, FLY_TIME).SetRelative().SetEase(engine::Ease::OutQuad));
    });
    seq.InsertCallback(0.55f + FLY_TIME, [self] {
        if (!self) return;
        self->m_weapon->SetColliderDeactive();
        self->StartAnim(ID_ANIM::STAY);
        self->WepColliderDeactive();
    });
}
