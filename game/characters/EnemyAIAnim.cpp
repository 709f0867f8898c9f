// The enemy's animation and action operations and the kinds' names and template paths.
#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"
#include "game/characters/EnemyAI.h"
#include "game/core/records/Weapon.h"

const std::map<EnemyAI::TYPE_ENEMY, EnemyAI::EnemyStringInfo> EnemyAI::ENEMY_STRINFO_DIC = {
    {TYPE_ENEMY::RABBIT, {"うさぎ", "Prefab/Enemy/Rabbit"}},
    {TYPE_ENEMY::COW, {"ウシ", "Prefab/Enemy/Cow"}},
    {TYPE_ENEMY::WOLF, {"おおかみ", "Prefab/Enemy/Wolf"}},
    {TYPE_ENEMY::BOAR, {"イノシシ", "Prefab/Enemy/Seagul"}},
    {TYPE_ENEMY::BEAR, {"クマ", "Prefab/Enemy/Bear"}},
    {TYPE_ENEMY::BEAR2, {"赤クマ", "Prefab/Enemy/Bear2"}},
    {TYPE_ENEMY::ELEPHANT, {"ゾウ", "Prefab/Enemy/Elephant"}},
    {TYPE_ENEMY::CROCDILE, {"ワニ", "Prefab/Enemy/Crocodile"}},
    {TYPE_ENEMY::TREX, {"Tレックス", "Prefab/Enemy/T-Rex"}},
};

std::string EnemyAI::GetEnemyName(TYPE_ENEMY _type) {
    const auto it = ENEMY_STRINFO_DIC.find(_type);
    return it == ENEMY_STRINFO_DIC.end() ? std::string() : it->second.viewName;
}

// Returns a reference, so the empty answer for an unlisted kind has to be a static that outlives
// the call.
const std::string& EnemyAI::GetEnemyResPath(TYPE_ENEMY _type) {
    static const std::string none;
    const auto it = ENEMY_STRINFO_DIC.find(_type);
    return it == ENEMY_STRINFO_DIC.end() ? none : it->second.resPath;
}

// An id missing from the list yields an entry with an empty flag name, which the callers take as
// no flag to raise.
EnemyAI::ENEMY_ANIM_INFO EnemyAI::SearchAnimInfo(ID_ANIM _id) const {
    for (const auto& info : m_enemyAnimInfoList)
        if (info.id == _id) return info;
    return {.id = ID_ANIM::WALK, .animFlgName = "", .interval = 0.0f};
}

// With m_nowAnim at NUM the animator is left alone, so a flag raised by SetAnimFlgDirect survives
// this call.
void EnemyAI::WepColliderDeactive() {
    m_weapon->SetColliderDeactive();
    if (m_nowAnim != ID_ANIM::NUM) EndAnim();
}

void EnemyAI::SetWeaponCollision(bool _on) {
    if (_on)
        m_weapon->SetColliderActive();
    else
        m_weapon->SetColliderDeactive();
}

void EnemyAI::EndAnim() {
    for (const auto& info : m_enemyAnimInfoList)
        if (!info.animFlgName.empty()) m_animator->SetBool(info.animFlgName, false);
    m_nowAnim = ID_ANIM::NUM;
}

// m_nowAnim is set before the wait, so asking again for the same animation ends at once. The frame
// in between lets the animator see all flags down before the new one rises.
engine::Routine EnemyAI::StartAnimCol(ID_ANIM _anim) {
    if (_anim == m_nowAnim) co_return;
    EndAnim();
    m_nowAnim = _anim;
    co_await engine::NextFrame();
    const ENEMY_ANIM_INFO info = SearchAnimInfo(_anim);
    if (!info.animFlgName.empty()) m_animator->SetBool(info.animFlgName, true);
}

// Unlike StartAnimCol it does not compare with the running animation, so it can replay the same
// one, as the two leaps of the triangle attack need. The flag rises three frames after the start.
engine::Routine EnemyAI::StopAndStartAnimCol(ID_ANIM _anim) {
    co_await engine::NextFrame();
    EndAnim();
    co_await engine::NextFrame();
    m_nowAnim = _anim;
    co_await engine::NextFrame();
    const ENEMY_ANIM_INFO info = SearchAnimInfo(_anim);
    if (!info.animFlgName.empty()) m_animator->SetBool(info.animFlgName, true);
    co_await engine::NextFrame();
}

void EnemyAI::StartAnim(ID_ANIM _anim) {
    m_animRoutine = StartCoroutine(StartAnimCol(_anim));
}

void EnemyAI::SetAnimFlgDirect(const std::string& _name, bool _flag) {
    // A StartAnimCol still waiting for its frame would raise its own flag after this one, so it is
    // stopped first.
    StopCoroutine(m_animRoutine);
    m_animRoutine = {};
    m_nowActionTIme = 0.0f;
    m_nowAction = ID_ACTION::NUM;
    m_nowAnim = ID_ANIM::NUM;
    m_animator->SetBool(_name, _flag);
}

void EnemyAI::ResetActionToStay() {
    // Comes before StartAnim, since EndAnim would otherwise wipe the STAY just asked for.
    WepColliderDeactive();
    StartAnim(ID_ANIM::STAY);
    m_nowAction = ID_ACTION::STAY;
    m_nowActionTIme = 0.0f;
}
