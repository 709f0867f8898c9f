#include "game/characters/CharaBase.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/records/Weapon.h"

void CharaBase::PlayAnimForce(STATE_PLAYER _anim, bool _isThrowIdle, bool /*_isForce*/) {
    if (_anim == nowAnimState) return;
    nowAnimState = _anim;
    if (m_animator)
        m_animator->SetInteger("ANIM_STATE", static_cast<int>(_isThrowIdle ? STATE_PLAYER::IDLE : _anim));
    engine::Log::Info("CharaBase.PlayAnimForce: the state's action is not built yet");
}

void CharaBase::RemoveWeapon() {
    m_weapon.Reset();
    if (engine::GameObject* pos = m_weaponPos.Get())
        for (engine::GameObject* child : pos->ChildObjects())
            engine::Destroy(child);
}

void CharaBase::HealAll(bool /*_playEffect*/) {
    m_isMuteki = false;
    m_isDeath = false;
    nowAnimState = STATE_PLAYER::NONE;
    engine::Log::Info("CharaBase.HealAll: the stats and gauges are not built yet");
}
