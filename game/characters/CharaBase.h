#pragma once
// Body component of the player, every enemy and every cat: the action state (also the animator's
// "ANIM_STATE"), timed state changes, the player's actions (attack, roll, long jump, super dash and
// the short motions), turning toward the nearest enemy, ground snapping, the held weapon, the full
// heal at a run start, the sea check and death.
//
// States and per-frame work: CharaBase.cpp; actions: CharaBaseActions.cpp; sea, invincibility and
// death: CharaBaseHits.cpp.
#include <array>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharaStatus.h"
#include "game/core/base/ObjectBase.h"
#include "game/core/ui/GageCtrl.h"

class Item;
class Weapon;

class CharaBase : public ObjectBase {
public:
    enum class TYPE_CHARA : int { PLAYER = 0, ENEMY = 1, NUM = 2 };

    // Also the animator's integer "ANIM_STATE".
    enum class STATE_PLAYER : int {
        IDLE = 0,
        RUN = 1,
        ATTACK_SPEAR = 2,
        ROLLING = 3,
        ATTACK_SPEAR_SHORT = 4,
        ATTACK_SPEAR_VERY_SHORT = 5,
        PICK = 6,
        CRAFT_MOT = 7,
        LONG_JUMP = 8,
        CRAFT_SIT = 9,
        ATTACK_SWORD = 10,
        ATTACK_SWORD_COMBO_1 = 11,
        DAMAGED = 12,
        SUPER_DASH = 13,
        THROW = 14,
        DIE = 15,
        DIE_UP = 16,
        NONE = 17,
    };
    enum class STATE_ATTACK : int { PRE = 0, DONE = 1, AFTER = 2, NONE = 3 };
    enum class TYPE_ATTACK : int { PUNCH = 0 };

    // Entries of ANIM_TIME and ANIM_SPEED: every state but NONE.
    static constexpr int ANIM_NUM = static_cast<int>(STATE_PLAYER::NONE);
    static const std::array<std::string, 3> WORD_ATTACK;
    // Squared distance within which the body turns toward an enemy.
    static constexpr float TURN_NEAR_SQR = 36.0f;
    // Ground snapping: dead band around the target height and speed toward it.
    static constexpr float SETTI_BAND = 0.2f;
    static constexpr float SETTI_SPEED = 9.0f;
    // The lowest ground a body snaps or jumps to.
    static constexpr float GROUND_FLOOR = -10.0f;

    // ---- Accessors ----
    CharaStatus* GetCharaStatus() const { return status.Get(); }
    void SetStatus() { status = gameObject()->GetComponent<CharaStatus>(); }
    engine::Animator* GetAnimator() const { return m_animator.Get(); }
    STATE_PLAYER GetAnimState() const { return nowAnimState; }
    bool IsAttacking() const { return m_isAttacking; }
    bool IsAttackingMargin() const { return m_isAttackingMargin; }
    bool IsRollingWithMargin() const { return m_isRollingMargin; }
    bool IsEquipWeapon() const { return static_cast<bool>(m_weapon); }
    bool IsAnim(STATE_PLAYER _state) const { return _state == nowAnimState; }
    bool IsGirlAnimState(STATE_PLAYER _state) const { return _state == nowAnimState; }
    static std::string GetAnimNameByEnum(STATE_PLAYER _state);

    void SetSetti(bool _on) { m_isSetti = _on; }
    void SetTotalScoreText(int _score);
    void SetAnimSpeed(STATE_PLAYER _state, float _speed) { ANIM_SPEED[Index(_state)] = _speed; }
    void ChangeAnimTime(STATE_PLAYER _state, float _time) { ANIM_TIME[Index(_state)] = _time; }

    // ---- States and actions ----
    // Player only: starts the state change routine; an enemy body ignores it.
    void PlayAnimForce(STATE_PLAYER _anim, bool _isThrowIdle, bool _isForce);
    void AttackAnim(STATE_PLAYER _state);
    void LongJump();
    void Rolling();
    void SuperDash(bool _end);
    bool Run();
    void Idle();
    void Anim_pickUp();
    void Anim_craft();
    void Anim_craft_sitting();
    void Anim_throw();
    void Anim_motion(STATE_PLAYER _state);
    bool CanAttackState() const { return IsRunOrIdle(); }
    bool IsRunOrIdle() const;
    bool IsTweenMove() const { return nowAnimState == STATE_PLAYER::SUPER_DASH; }
    bool IsCannotFlg() const { return m_isKnockBacking || m_isAttacking || m_isJumping || m_isRolling; }
    // The action behind a state; false refuses the state change.
    bool Action(STATE_PLAYER _state);
    void ResetActionFlg();
    void ResetJump();
    void SetIdleOrRunAnim();
    // Returns the target's signed angle, 0 when no enemy is near.
    float TurnForNearEnemy(float _time);
    // The yaw that faces a direction on the ground plane (0 faces +z).
    static float YawToward(const glm::vec3& _d);

    // ---- Weapon, heal, meat ----
    void EquipWeapon(engine::GameObject* _weaponObj);
    void RemoveWeapon();
    void WepColliderDeactive();
    void HealAll(bool _playEffect);
    engine::Routine ShowMeats(int _modelID, int _popNum);

    // ---- Sea, invincibility, death ----
    void SetMutekiState(float _time);
    void ReSetMutekiState();
    // The gauge passed to a hit shows the meter the hit changes; it follows the record by itself.
    void DamagedFormSea(GageCtrl* _gageCtrl);
    void Die();
    bool DieCheck() const;

    // ---- Hits by weapons (CharaBaseDamage.cpp) ----
    void OnTriggerEnter(engine::Collider* _other) override;
    void OnTriggerStay(engine::Collider* _other) override;
    void Damaged(engine::GameObject* _fromObject, int _damage, GageCtrl* _gageCtrl, bool _isFlash,
                 std::optional<glm::vec3> _hitPos, bool _showDamaeNumPop);
    void NockBack(engine::GameObject* _fromObject, float _dir);
    void OverlapControll(engine::Collider* _other);
    engine::Routine DieCol();
    // The player's weapon damage: never below 5.
    static float WeaponDamage(const Item& _item);
    static int DamageFontSize(bool _isPlayer, float _damage);
    static int KillScore(int _islandLevel, int _baseLevel);
    // Records a kill by a holy sword in the kill list; the sword's id, or -1 for any other weapon.
    static int RecordKill(const Item* _equip, int _enemyType);

    // ---- Fields (scene values marked) ----
    float RATE_STA_JUMP = 0.01f;
    float m_attackStartRate = 0.2f;
    float m_attackEndRate = 0.6f;
    float POS_Y_SEA_DAMAGE = -1.0f; // scene
    bool m_isAnimTypeBool = false;  // scene
    bool m_isSetti = true;
    float TIME_MUTEKI = 1.0f; // scene
    engine::Ref<CharaStatus> status;
    STATE_PLAYER nowAnimState = STATE_PLAYER::NONE;
    bool m_isDeath = false;
    TYPE_CHARA m_charaType = TYPE_CHARA::PLAYER; // scene
    bool m_isKnockBacking = false;
    bool m_isMuteki = false;
    engine::Ref<GageCtrl> m_hpGageCtrlCpy;
    engine::Ref<GageCtrl> m_staGageCtrlCpy;
    engine::Ref<GageCtrl> m_tiredGageCtrlCpy;
    std::array<float, ANIM_NUM> ANIM_TIME{};
    std::array<float, ANIM_NUM> ANIM_SPEED{};
    float m_animStateTime = 0.0f;
    engine::Sequence m_attackSequence;
    engine::Sequence m_nockBackSequence;
    engine::Sequence m_jumpSeq;
    engine::Ref<engine::TextMesh> m_totalScoreText; // scene
    engine::Ref<Weapon> m_weapon;
    engine::Ref<engine::GameObject> m_weaponPos; // scene
    float m_inSeaTime = 0.0f;
    engine::Ref<engine::Rigidbody> m_rigidBody;
    bool m_forceCancel = false;
    STATE_PLAYER _debug_playerStateBefore = STATE_PLAYER::NONE;
    float m_settiCnt = 0.0f;
    bool m_isRolling = false;
    bool m_isRollingMargin = false;
    bool m_isJumping = false;
    bool m_isAttacking = false;
    bool m_isAttackingMargin = false;
    bool m_isChangeAnimCol = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    static int Index(STATE_PLAYER _state) { return static_cast<int>(_state); }
    bool IsPlayer() const { return m_charaType == TYPE_CHARA::PLAYER; }
    engine::Routine ChangeAnimCol(STATE_PLAYER _anim, bool _isThrowIdle, bool _isForce);
    void UpdateStateTimer(float _dt);
    void CheckSea(float _dt);
    void Setti(float _dt);
    // The ground height below a point (never below GROUND_FLOOR), or _none where there is no
    // ground at all.
    float GroundBelow(const glm::vec3& _pos, float _none) const;
    bool WeaponAttack(float _startRate, float _lengthRate);
    bool RollAction();
    bool LongJumpAction();
    // The cancel every hit and sea hit does on the player: actions stop, the weapon closes.
    void CancelActions();
    void ShowHitNumber(float _value, float _time, int _fontSize);
    // An animal's death: its attack stops, the kill is recorded and scored, the body goes.
    void DieEnemy();
    engine::Sequence m_rollSequence;
};
