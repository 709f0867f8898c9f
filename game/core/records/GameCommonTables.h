#pragma once
// Static tables the game hub exposes to everyone: the random sword names, the weapon size map
// and the number of holy-sword designs. The hub derives from GameCommonTables so that
// GameCommonManager::NAME_RANDOM_SWORD_NEW and friends read as the hub's own statics.
#include <string>
#include <vector>

#include "game/core/records/Item.h"

// One row of weapon tuning per weapon kind; looked up by itemType.
struct CWeaponSizeMap {
    CWeaponSizeMap(Item::TYPE_WEAPON _itemType, float _defaultScale, float _scaleUp, float _defaultAtkSpeed,
                   float _atkSpeedUp, float _defaultAnimTimeAtk, float _animTimeDown, int _anim)
        : itemType(_itemType), defaultScale(_defaultScale), scaleUp(_scaleUp),
          defaultAtkSpeed(_defaultAtkSpeed), atkSpeedUp(_atkSpeedUp), defaultAnimTimeAtk(_defaultAnimTimeAtk),
          animTimeDown(_animTimeDown), anim(_anim) {}

    Item::TYPE_WEAPON itemType;
    float defaultScale;
    float scaleUp;
    float defaultAtkSpeed;
    float atkSpeedUp;
    float defaultAnimTimeAtk; // seconds
    float animTimeDown;       // seconds
    int anim;                 // CharaBase::STATE_PLAYER value of the attack used with this weapon
};

struct GameCommonTables {
    static constexpr int NUM_HOLY_SWORD = 222;
    // CharaBase::STATE_PLAYER values the size map refers to.
    static constexpr int ANIM_ATTACK_SPEAR_VERY_SHORT = 5;
    static constexpr int ANIM_ATTACK_SWORD = 10;

    static const std::vector<CWeaponSizeMap> WEAPON_PARAM_MAP;
    static const std::vector<std::string> NAME_RANDOM_SWORD_NEW;

    // The row for a weapon kind, or null when the kind has none (NONE).
    static const CWeaponSizeMap* FindWeaponSizeMap(Item::TYPE_WEAPON _type);
};
