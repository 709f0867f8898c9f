#pragma once
// The brain of every wild animal (and the base of the boss): wandering inside its island, noticing
// the player, the transition tables that pick the next action, the recast gates, fleeing fire
// places, falling into pitfalls, the day scaling of its stats and the attacks.
//
// Lifecycle, frame step and decisions: EnemyAI.cpp; movement and the placed-item reaction:
// EnemyAIMove.cpp; animation operations and the names table: EnemyAIAnim.cpp; the attacks:
// EnemyAIAttacks.cpp.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/base/ObjectBase.h"

class CharaBase;
class CharaStatus;
class EnemySpecial;
class FollowUI;
class GageCtrl;
class Island;
class Item;
class Weapon;
class WorldItem;

class EnemyAI : public ObjectBase {
public:
    // Also the key of the saved kill list and encounter list.
    enum class TYPE_ENEMY : int {
        RABBIT = 0,
        COW = 1,
        WOLF = 2,
        BOAR = 3,
        BEAR = 4,
        BEAR2 = 5,
        ELEPHANT = 6,
        CROCDILE = 7,
        TREX = 8,
    };
    static constexpr int TYPE_ENEMY_NUM = 9;
    enum class STATE_ENEMY : int { WALK_AROUND = 0, FIND = 1, BATTLE = 2, DEATH = 3 };
    // NUM is "no action".
    enum class ID_ACTION : int {
        WALK = 0,
        RUN = 1,
        ATTACK = 2,
        DIVE = 3,
        RUN_AWAY = 4,
        STAY = 5,
        RUN_ATTACK = 6,
        NUM = 7,
        BACK_STEP_ATTACK = 8,
        TRIANGLE_ATTACK = 9,
        FLY_ATTACK = 10,
        ALL_NUM = 11,
    };
    // NUM is "no animation".
    enum class ID_ANIM : int { WALK = 0, RUN = 1, ATTACK = 2, DIVE = 3, STAY = 4, NUM = 5, ALL_NUM = 6 };

    // One row of a transition table: after `action` ran longer than `time`, switch to `nextAction`.
    struct AI_NEXT_INFO {
        ID_ACTION action = ID_ACTION::WALK;
        float time = 0.0f;
        ID_ACTION nextAction = ID_ACTION::WALK;
    };
    struct EnemyStringInfo {
        EnemyStringInfo(std::string _viewName, std::string _resPath)
            : viewName(std::move(_viewName)), resPath(std::move(_resPath)) {}
        std::string viewName;
        std::string resPath;
    };
    struct ENEMY_ANIM_INFO {
        ID_ANIM id = ID_ANIM::WALK;
        std::string animFlgName;
        float interval = 0.0f;
    };

    static const std::map<TYPE_ENEMY, EnemyStringInfo> ENEMY_STRINFO_DIC;
    static std::string GetEnemyName(TYPE_ENEMY _type);
    static const std::string& GetEnemyResPath(TYPE_ENEMY _type);

    // The yaw in degrees that faces v on the ground plane (0 faces +z, 90 faces +x). The height
    // difference is left out, so a beast on a slope turns the same as one on flat ground.
    static float FacingYaw(const glm::vec3& _v);

    // Day scaling of a template's stats; d = day - 1.
    static int HpBonusByDay(int _passDay);
    struct DayScaled {
        float power = 0.0f;
        float maxHP = 0.0f;
        int totalScore = 0;
    };
    static DayScaled ScaleByDay(float _power, float _maxHP, int _passDay);

    EnemyAI();

    // ---- Queries ----
    int m_totalScore() const { return m_totalScoreValue; }
    void SetTotalScore(int _score) { m_totalScoreValue = _score; }
    bool IsDeath() const;
    // The body's island, -1 without a stats record.
    int GetIslandID() const;
    GageCtrl* GetHpGageCtrl() const { return m_gageCtrl.Get(); }
    CharaBase* GetCharaBase() const { return m_myCharaBase.Get(); }
    STATE_ENEMY GetState() const { return m_nowState; }
    ID_ACTION GetAction() const { return m_nowAction; }
    ID_ANIM GetAnim() const { return m_nowAnim; }

    // ---- Animation and action operations ----
    void WepColliderDeactive();
    void EndAnim();
    engine::Routine StartAnimCol(ID_ANIM _anim);
    engine::Routine StopAndStartAnimCol(ID_ANIM _anim);
    void StartAnim(ID_ANIM _anim);
    void SetAnimFlgDirect(const std::string& _name, bool _flag);
    void ResetActionToStay();
    void SetWeaponCollision(bool _on);
    void PlayAroundMode();
    ENEMY_ANIM_INFO SearchAnimInfo(ID_ANIM _id) const;

    // ---- Attacks ----
    // Ends the running attack of any kind: its sequence, routine and moves, and closes the collider.
    void StopAtcAction();
    void AIact_attack();
    void AIact_attackNoMotion();
    engine::Routine AIact_attackNoMotionCol();
    void AIact_backAttack();
    engine::Routine AIact_rotateAtkNoMotionCol();
    void AIact_diveAttack();
    void AIact_runAttack();
    void AIact_triangleAttack();
    void AIact_flyAttack();

    // ---- Editor values ----
    bool m_isHiperArmor = false;
    TYPE_ENEMY m_enemyType = TYPE_ENEMY::WOLF;
    // Squared distances to the player.
    float DIR_FAR = 400.0f;
    float DIR_NEAR = 16.0f;
    float OFFSET_GAGE_Y = 2.5f;
    int BASE_LEVEL = 1;
    std::vector<ID_ACTION> ai_battle_action_seq;
    std::vector<float> ai_battle_time_seq;
    std::vector<ID_ACTION> ai_battle_next_action_seq;
    std::vector<ID_ACTION> ai_find_action_seq;
    std::vector<float> ai_find_time_seq;
    std::vector<ID_ACTION> ai_find_next_action_seq;
    std::vector<ID_ACTION> ai_action_seq_WALK_AROUND;
    std::vector<float> ai_time_seq_WALK_AROUND;
    std::vector<ID_ACTION> ai_next_action_seq_WALK_AROUND;
    bool m_addHPGage = true;
    bool m_isAttackMotByScript = true;
    std::array<float, 2> m_atkTiming{};
    std::vector<float> TIME_RECAST;
    bool m_debug_show = false;
    engine::Ref<Weapon> m_weapon;
    float TIME_RAND_CYCLE = 3.0f;
    // How close it walks up to the player (a squared distance): the body never walks into the
    // player, it stops where its bite reaches.
    float DIR_STOP = 1.0f;

    // ---- Run-time state ----
    std::vector<AI_NEXT_INFO> m_next_ai_info_battle;
    std::vector<AI_NEXT_INFO> m_next_ai_info_find;
    std::vector<AI_NEXT_INFO> m_next_ai_info_WALK_AROUND;
    std::map<ID_ACTION, float> ACTION_INTERVAL;
    STATE_ENEMY m_nowState = STATE_ENEMY::WALK_AROUND;
    ID_ACTION m_nowAction = ID_ACTION::WALK;
    float m_nowActionTIme = 0.0f;
    ID_ANIM m_nowAnim = ID_ANIM::NUM;
    float m_animIntervalCnt = 0.0f;
    bool m_findFlg = false;
    // Caught in a pitfall: the player's automatic attack leaves it alone.
    bool m_isPitfalls = false;
    engine::Ref<CharaBase> m_targetPlayerCharaBase;
    engine::Ref<CharaBase> m_myCharaBase;
    engine::Ref<EnemySpecial> m_enemySpecial;
    float m_runSpeed = 0.0f;
    engine::Sequence m_enemyAtcSequence;
    engine::Tween m_randomRotateSequence;
    engine::Sequence m_atkEffectSequence;
    engine::RoutineHandle col;
    engine::RoutineHandle m_animRoutine;
    engine::Ref<GageCtrl> m_gageCtrl;
    engine::Ref<FollowUI> m_followUI;
    // The total score on the HP bar (the body's own text is the 3D one over the player).
    engine::Ref<engine::ui::Text> m_totalScoreText;
    bool m_changeVecFlg = true;
    glm::vec3 toVec{0.0f};
    float notLikeTimeCnt = 0.0f;
    float randCnt = 0.0f;

    // The animation table, indexed by ID_ANIM.
    std::vector<ENEMY_ANIM_INFO> m_enemyAnimInfoList;
    std::map<ID_ACTION, ID_ANIM> STATE_ANIM_MAP;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The frame step: true when the enemy acted on the player's island this frame.
    virtual bool UpdateAI();

    // Decision step of one state; false when the recast gate was closed or the state has no table.
    bool AI_actionByState(STATE_ENEMY _state, float _dsq);
    void ResetToWalkAround();
    void RecordFind();

    // Movement.
    void UpdatePosRandom();
    void AIact_walkToPlayer(float _speed, float _dsq);
    void AIact_walkTo(float _speed, const glm::vec3& _target, bool _turn);
    void AIact_runaway(float _speed);
    // The placed item that makes this enemy react, or none (scanned at most every 0.5 s).
    WorldItem* IsNotLikeItemNear();
    // The reaction to a placed item; false ends the frame.
    bool ReactToPlacedItem();

    Island* MyIsland() const;
    CharaStatus* MyStatus() const;
    void HideGage();

private:
    // Attack helpers: open the collider, the attack sound, a separate move kept for StopAtcAction.
    void OpenWeapon();
    void PlayAtkSE();
    void KeepMove(const engine::Tween& _tween);
    // Ends whatever attack runs before a new one starts, then makes the new sequence.
    engine::Sequence BeginAttackSequence();
    void AppendShake(engine::Sequence& _seq, float _amount);
    void TurnToFace(const glm::vec3& _v, float _time);
    // Waits game time that stops while this enemy is paused.
    engine::Routine WaitActive(float _seconds);

    int m_totalScoreValue = 0;
    engine::RoutineHandle m_spinRoutine;
    std::vector<engine::Tween> m_atkMoveTweens;
};
