#pragma once
// Body component of every fighting character: the action state, the held weapon and the death flag.
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/core/base/ObjectBase.h"

class Weapon;

class CharaBase : public ObjectBase {
public:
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

    // Records the new action state and tells the animator; the actions behind each state come later.
    void PlayAnimForce(STATE_PLAYER _anim, bool _isThrowIdle, bool _isForce);
    // Drops the held weapon model.
    void RemoveWeapon();
    // Back to life at a run start: not dead, no timed state.
    void HealAll(bool _playEffect);

    STATE_PLAYER nowAnimState = STATE_PLAYER::NONE;
    bool m_isDeath = false;
    bool m_isMuteki = false;
    engine::Ref<Weapon> m_weapon;
    // Parent of the held weapon model.
    engine::Ref<engine::GameObject> m_weaponPos;
};
