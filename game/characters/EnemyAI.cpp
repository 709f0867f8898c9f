/*
 * Drives a beast frame by frame: the squared distance to the player picks the state, the state
 * picks a transition table, and the table picks the action and its animation. Awake finds the
 * player, the body and the stats record and builds the HP bar; Start needs these to turn the
 * editor lists into tables and scale the stats by day. After that UpdateAI runs each frame, leaves
 * early for pause, pitfall, another island, game over or death, and otherwise hands over to
 * AI_actionByState. Two clocks steer it: m_nowActionTIme, the age of the current action, and
 * m_animIntervalCnt, the time since the last action step.
 */
#include "game/characters/EnemyAI.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyAttackDressing.h"
#include "game/core/records/Weapon.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/ui/FollowUI.h"
#include "game/core/ui/GageCtrl.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/world/IslandManager.h"

namespace {
constexpr const char* HP_GAGE_PATH = "Prefab/UI/EnemyGage_HP";
constexpr float RUN_AWAY_TIMEOUT = 2.0f;
constexpr float ACTION_TIMEOUT = 10.0f;

const char* StateName(EnemyAI::STATE_ENEMY _s) {
    static const char* const names[] = {"WALK_AROUND", "FIND", "BATTLE", "DEATH"};
    return names[static_cast<int>(_s)];
}
// Indexed by the enum's number, so the order here has to follow ID_ACTION exactly, with NUM
// sitting at 7 between RUN_ATTACK and BACK_STEP_ATTACK. An action added to the enum needs its name
// at the same place.
const char* ActionName(EnemyAI::ID_ACTION _a) {
    static const char* const names[] = {"WALK", "RUN",     "ATTACK",           "DIVE",
                                        "RUN_AWAY", "STAY", "RUN_ATTACK",       "NUM",
                                        "BACK_STEP_ATTACK", "TRIANGLE_ATTACK", "FLY_ATTACK", "ALL_NUM"};
    return names[static_cast<int>(_a)];
}
const char* AnimName(EnemyAI::ID_ANIM _a) {
    static const char* const names[] = {"WALK", "RUN", "ATTACK", "DIVE", "STAY", "NUM", "ALL_NUM"};
    return names[static_cast<int>(_a)];
}

// Zips three parallel editor lists into rows. Three actions with two times and three next actions
// give two rows and a warning; the third action then has no way out through the table.
std::vector<EnemyAI::AI_NEXT_INFO> BuildTable(const std::vector<EnemyAI::ID_ACTION>& _actions,
                                              const std::vector<float>& _times,
                                              const std::vector<EnemyAI::ID_ACTION>& _next) {
    std::vector<EnemyAI::AI_NEXT_INFO> rows;
    // A template whose time or next lists fall short gets only the complete rows.
    const size_t n = std::min({_actions.size(), _times.size(), _next.size()});
    if (n < _actions.size()) engine::Log::Warn("遷移表の時間か次の行動が足りない");
    for (size_t i = 0; i < n; ++i) rows.push_back({_actions[i], _times[i], _next[i]});
    return rows;
}
} // namespace

EnemyAI::EnemyAI() {
    // Several actions share an animation. NUM has no entry, so AI_actionByState starts no
    // animation for it.
    STATE_ANIM_MAP = {
        {ID_ACTION::WALK, ID_ANIM::WALK},
        {ID_ACTION::RUN, ID_ANIM::RUN},
        {ID_ACTION::ATTACK, ID_ANIM::ATTACK},
        {ID_ACTION::DIVE, ID_ANIM::DIVE},
        {ID_ACTION::RUN_AWAY, ID_ANIM::RUN},
        {ID_ACTION::STAY, ID_ANIM::STAY},
        {ID_ACTION::RUN_ATTACK, ID_ANIM::RUN},
        {ID_ACTION::BACK_STEP_ATTACK, ID_ANIM::ATTACK},
        {ID_ACTION::TRIANGLE_ATTACK, ID_ANIM::ATTACK},
        {ID_ACTION::FLY_ATTACK, ID_ANIM::ATTACK},
    };
    // ATTACK and DIVE raise the same animator flag, so going from one to the other needs the flag
    // lowered in between, which EndAnim does. An empty flag name means there is no flag to raise
    // or clear.
    m_enemyAnimInfoList = {
        {.id = ID_ANIM::WALK, .animFlgName = "isWalking", .interval = 0.0f},
        {.id = ID_ANIM::RUN, .animFlgName = "isRunning", .interval = 0.0f},
        {.id = ID_ANIM::ATTACK, .animFlgName = "isAttacking", .interval = 1.0f},
        {.id = ID_ANIM::DIVE, .animFlgName = "isAttacking", .interval = 2.0f},
        {.id = ID_ANIM::STAY, .animFlgName = "", .interval = 0.0f},
        {.id = ID_ANIM::NUM, .animFlgName = "", .interval = 0.0f},
    };
}

float EnemyAI::FacingYaw(const glm::vec3& _v) {
    if (_v.x == 0.0f && _v.z == 0.0f) return 0.0f;
    return glm::degrees(std::atan2(_v.x, _v.z));
}

// The factor applies to all of d, not just to the days past a step, so the bonus jumps at each
// step: day 5 (d = 4) gives 20, day 6 (d = 5) gives 50, day 11 gives 150 and day 21 gives 400. Day
// 1 and anything below give 0.
int EnemyAI::HpBonusByDay(int _passDay) {
    const int d = std::max(_passDay - 1, 0);
    if (d <= 4) return 5 * d;
    if (d <= 9) return 10 * d;
    if (d <= 19) return 15 * d;
    return 20 * d;
}

// The score is built from the scaled values and loses its fraction. Power 4 and max HP 10 on day
// 6: d = 5, power 5.5, max HP 10 + 50 = 60, score 18 + 1.65 = 19.
EnemyAI::DayScaled EnemyAI::ScaleByDay(float _power, float _maxHP, int _passDay) {
    const int d = std::max(_passDay - 1, 0);
    DayScaled out;
    out.power = _power + 0.3f * static_cast<float>(d);
    out.maxHP = _maxHP + static_cast<float>(HpBonusByDay(_passDay));
    const float hpPart = out.maxHP * 0.3f;
    const float powerPart = out.power * 0.3f;
    out.totalScore = static_cast<int>(hpPart + powerPart);
    return out;
}

bool EnemyAI::IsDeath() const {
    return m_myCharaBase->m_isDeath;
}

int EnemyAI::GetIslandID() const {
    // -1 for a body without a stats record; Awake gives every beast one.
    const CharaStatus* status = MyStatus();
    return status ? status->IslandID : -1;
}

CharaStatus* EnemyAI::MyStatus() const {
    return m_myCharaBase->GetCharaStatus();
}

Island* EnemyAI::MyIsland() const {
    return GameCommonManager::GetInstance()->m_islandManager->GetIsland(GetIslandID());
}

void EnemyAI::Awake() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    m_targetPlayerCharaBase = hub->GetPlayer();
    m_myCharaBase = gameObject()->GetComponent<CharaBase>();
    // MyStatus asks the CharaBase, not the game object, so adding the component is not enough:
    // SetStatus has to run before the record is read below.
    if (!m_myCharaBase->GetCharaStatus()) {
        if (!gameObject()->GetComponent<CharaStatus>()) gameObject()->AddComponent<CharaStatus>();
        m_myCharaBase->SetStatus();
    }
    const CharaStatus* status = MyStatus();
    // A RunSpeed of 0 counts as not set and gives six times Speed, so Speed 1 runs at 6.
    m_runSpeed = status->RunSpeed == 0.0f ? status->Speed * 6.0f : status->RunSpeed;
    m_animator = gameObject()->GetComponentInChildren<engine::Animator>();

    // From here on only the bar is built. Each early return leaves m_followUI, m_gageCtrl and
    // m_totalScoreText empty, so code that uses them has to check first.
    if (!m_addHPGage) return;
    auto tmpl = hub->m_resManager->GetResource<engine::Template>(HP_GAGE_PATH);
    if (!tmpl) return;
    engine::GameObject* bar = engine::Instantiate(*tmpl, glm::vec3(-9999.0f, -9999.0f, 0.0f),
                                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!bar) return;
    // Scale and rotation are read before the change of parent and written back after it, so the
    // bar keeps the template's local values.
    const glm::vec3 scale = bar->transform()->localScale();
    const glm::quat rot = bar->transform()->localRotation();
    bar->transform()->SetParent(hub->m_enemyGageParent->transform(), false);
    bar->transform()->SetLocalScale(scale);
    bar->transform()->SetLocalRotation(rot);
    m_followUI = bar->GetComponent<FollowUI>();
    m_followUI->SetCanvas(hub->m_mainCanvas->GetComponent<engine::ui::Canvas>());
    m_followUI->SetOffset(OFFSET_GAGE_Y);
    m_followUI->SetTarget(gameObject());
    m_gageCtrl = bar->GetComponentInChildren<GageCtrl>(true);
    // The bar goes a frame after its beast: it shows empty then.
    engine::Ref<CharaStatus> record = MyStatus();
    m_gageCtrl->ShowRateOf([record] { return record ? record->GetHpPer() : 0.0f; });
    m_totalScoreText = bar->Find("WeaponTotalScore/TotalScoreText")->GetComponent<engine::ui::Text>();
}

void EnemyAI::Start() {
    m_next_ai_info_battle = BuildTable(ai_battle_action_seq, ai_battle_time_seq, ai_battle_next_action_seq);
    m_next_ai_info_find = BuildTable(ai_find_action_seq, ai_find_time_seq, ai_find_next_action_seq);
    m_next_ai_info_WALK_AROUND =
        BuildTable(ai_action_seq_WALK_AROUND, ai_time_seq_WALK_AROUND, ai_next_action_seq_WALK_AROUND);

    // A recast time's place in TIME_RECAST is the action's number. The loop includes ALL_NUM, so
    // twelve entries fill the map without a warning. With seven, actions 0 to 6 get a time and the
    // later ones count as 0 in AI_actionByState.
    ACTION_INTERVAL.clear();
    for (int id = 0; id <= static_cast<int>(ID_ACTION::ALL_NUM); ++id) {
        if (static_cast<size_t>(id) >= TIME_RECAST.size()) {
            engine::Log::Warn("error: リキャスト時間設定していないのがある。その敵が使わない奴なら問題ない");
            break;
        }
        ACTION_INTERVAL[static_cast<ID_ACTION>(id)] = TIME_RECAST[static_cast<size_t>(id)];
    }

    m_weapon->SetColliderDeactive();
    m_enemySpecial = gameObject()->GetComponent<EnemySpecial>();

    CharaStatus* status = MyStatus();
    // The scaled values overwrite the record they were read from, so this must happen once per
    // record: a second pass would add the day bonus on top of itself. HP is filled after MaxHP has
    // grown, so the beast starts with a full bar.
    const DayScaled scaled =
        ScaleByDay(status->Power, status->MaxHP, GameCommonManager::GetInstance()->m_passDay);
    status->Power = scaled.power;
    status->MaxHP = scaled.maxHP;
    status->HP = status->MaxHP;
    m_totalScoreValue = scaled.totalScore;
    m_myCharaBase->SetTotalScoreText(m_totalScoreValue);
    // The HP bar (and its number) only on beasts that are given one.
    if (m_totalScoreText) m_totalScoreText->text = std::to_string(m_totalScoreValue);
}

void EnemyAI::Update() {
    UpdateAI();
}

// The bar hangs under m_enemyGageParent, not under the beast, so it has to be destroyed
// separately.
void EnemyAI::OnDestroy() {
    if (m_followUI) engine::Destroy(m_followUI->gameObject());
}

// Only beasts given an HP bar (m_addHPGage) have one to hide, move or take along.
void EnemyAI::HideGage() {
    if (m_followUI) m_followUI->SetDeactive();
}

// The order of the checks matters: each return skips everything below it, including the clocks.
// While paused, in a pitfall or on another island than the player, neither the recast time nor the
// action's age moves on.
bool EnemyAI::UpdateAI() {
    if (m_debug_show)
        engine::Log::Info(std::string("bigSta =") + StateName(m_nowState) + "; action =" + ActionName(m_nowAction) +
                          "\nanim =" + AnimName(m_nowAnim));
    if (m_isPause) return false;
    if (m_isPitfalls) {
        HideGage();
        return false;
    }
    const CharaBase* player = m_targetPlayerCharaBase.Get();
    // A beast still in FIND or BATTLE is first put back to WALK_AROUND, and starts wandering on
    // the next frame.
    if (player->GetCharaStatus()->IslandID != GetIslandID()) {
        HideGage();
        if (m_nowState == STATE_ENEMY::WALK_AROUND)
            UpdatePosRandom();
        else
            ResetToWalkAround();
        return false;
    }
    if (GameCommonManager::GetInstance()->IsGameOver()) return false;
    if (IsDeath()) {
        HideGage();
        return false;
    }
    if (m_followUI) m_followUI->UpdateLocal(false);
    const float dt = engine::Time::deltaTime;
    // Counted before the knockback check, so the recast time runs on while the beast is knocked
    // back. The action's age is added at the very end and stands still then.
    m_animIntervalCnt += dt;
    if (m_myCharaBase->m_isKnockBacking && !m_isHiperArmor) return false;

    // Way out of an action that no table row ends in time: RUN_AWAY after 2 seconds, others after
    // 10. A row with a time above 10 is therefore cut off here before it can switch.
    if ((m_nowActionTIme > RUN_AWAY_TIMEOUT && m_nowAction == ID_ACTION::RUN_AWAY) ||
        m_nowActionTIme > ACTION_TIMEOUT) {
        ResetToWalkAround();
        return false;
    }
    if (!ReactToPlacedItem()) return false;

    const glm::vec3 d = player->transform()->position() - transform()->position();
    // Kept squared to match DIR_NEAR and DIR_FAR: their defaults 16 and 400 mean 4 and 20 units.
    const float dsq = glm::dot(d, d);
    // A change of state uses up the frame, and the new state acts from the next one. With the
    // defaults, a wandering beast 3 units away goes to FIND, then to BATTLE, and takes its first
    // battle step in the third frame.
    switch (m_nowState) {
    case STATE_ENEMY::BATTLE:
        if (dsq >= DIR_NEAR)
            m_nowState = STATE_ENEMY::FIND;
        else
            AI_actionByState(STATE_ENEMY::BATTLE, dsq);
        break;
    case STATE_ENEMY::FIND:
        RecordFind();
        if (dsq < DIR_NEAR)
            m_nowState = STATE_ENEMY::BATTLE;
        else if (dsq >= DIR_FAR)
            m_nowState = STATE_ENEMY::WALK_AROUND;
        else
            AI_actionByState(STATE_ENEMY::FIND, dsq);
        break;
    case STATE_ENEMY::WALK_AROUND:
        if (dsq < DIR_FAR) {
            m_nowState = STATE_ENEMY::FIND;
            m_randomRotateSequence.Kill();
        } else {
            UpdatePosRandom();
            AI_actionByState(STATE_ENEMY::WALK_AROUND, dsq);
        }
        break;
    case STATE_ENEMY::DEATH:
        AI_actionByState(STATE_ENEMY::DEATH, dsq);
        break;
    }
    m_nowActionTIme += dt;
    return true;
}

// EndAnim is called again although WepColliderDeactive may have done it: that one skips it while
// m_nowAnim is NUM, the value SetAnimFlgDirect leaves behind with a flag possibly raised.
void EnemyAI::ResetToWalkAround() {
    WepColliderDeactive();
    m_nowState = STATE_ENEMY::WALK_AROUND;
    EndAnim();
    m_nowAction = ID_ACTION::WALK;
    m_nowActionTIme = 0.0f;
}

void EnemyAI::PlayAroundMode() {
    ResetToWalkAround();
}

// Stores the kind's number, and only if the list lacks it, so several wolves add one entry.
// m_findFlg spares the search once this beast has added its kind.
void EnemyAI::RecordFind() {
    if (m_findFlg) return;
    const int kind = static_cast<int>(m_enemyType);
    auto& found = SaveLoad::m_saveInfo_enemyFind;
    if (std::find(found.begin(), found.end(), kind) != found.end()) return;
    m_findFlg = true;
    found.push_back(kind);
}

bool EnemyAI::AI_actionByState(STATE_ENEMY _state, float _dsq) {
    // The wait belongs to the action already under way, before any switch below. If ATTACK has a
    // recast of 1.5, the step after an attack comes 1.5 seconds after that attack was started; a
    // recast of 0 lets WALK move every frame.
    if (auto it = ACTION_INTERVAL.find(m_nowAction); it != ACTION_INTERVAL.end()) {
        if (m_animIntervalCnt < it->second) return false;
    } else {
        engine::Log::Warn(std::string("必要なアクションリキャストタイムの設定が無いので0として処理") +
                          ActionName(m_nowAction));
    }
    const std::vector<AI_NEXT_INFO>* table = nullptr;
    switch (_state) {
    case STATE_ENEMY::WALK_AROUND:
        table = &m_next_ai_info_WALK_AROUND;
        break;
    case STATE_ENEMY::FIND:
        table = &m_next_ai_info_find;
        break;
    case STATE_ENEMY::BATTLE:
        table = &m_next_ai_info_battle;
        break;
    default:
        return false;
    }
    // The first row for the action wins, so a second row for the same action in one table has no
    // effect.
    const auto row = std::find_if(table->begin(), table->end(),
                                  [this](const AI_NEXT_INFO& _r) { return _r.action == m_nowAction; });
    const bool found = row != table->end();
    // With a row of ATTACK, 2.0, WALK, an age of exactly 2.0 still attacks and anything above
    // switches. The collider is closed and the animation ended first, so neither carries over into
    // the next action.
    if (found && m_nowActionTIme > row->time) {
        WepColliderDeactive();
        m_nowAction = row->nextAction;
        m_nowActionTIme = 0.0f;
    }

    const float speed = MyStatus()->Speed;
    switch (m_nowAction) {
    case ID_ACTION::WALK:
        AIact_walkToPlayer(speed * 2.0f, _dsq);
        break;
    case ID_ACTION::RUN:
        AIact_walkToPlayer(m_runSpeed, _dsq);
        break;
    case ID_ACTION::ATTACK:
        if (m_isAttackMotByScript)
            AIact_attack();
        else
            AIact_attackNoMotion();
        break;
    case ID_ACTION::DIVE:
        AIact_diveAttack();
        break;
    case ID_ACTION::RUN_ATTACK:
        AIact_runAttack();
        break;
    case ID_ACTION::BACK_STEP_ATTACK:
        AIact_backAttack();
        break;
    case ID_ACTION::TRIANGLE_ATTACK:
        AIact_triangleAttack();
        break;
    case ID_ACTION::FLY_ATTACK:
        AIact_flyAttack();
        break;
    case ID_ACTION::RUN_AWAY:
        AIact_runaway(speed * 4.0f);
        break;
    // STAY and NUM land here: the beast does nothing, but the recast count still restarts below.
    default:
        break;
    }
    m_animIntervalCnt = 0.0f;
    // Has to come after the action call, because the attacks begin with StopAtcAction, which
    // clears the running animation. An action without a row in this table is carried out without
    // starting one.
    if (found)
        if (auto anim = STATE_ANIM_MAP.find(m_nowAction); anim != STATE_ANIM_MAP.end()) StartAnim(anim->second);
    return true;
}
