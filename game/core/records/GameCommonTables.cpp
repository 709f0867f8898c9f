/*
 * Holds the weapon tuning rows and the sword names, and finds a row by weapon type with a
 * front-to-back scan.
 */
#include "game/core/records/GameCommonTables.h"

const std::vector<CWeaponSizeMap> GameCommonTables::WEAPON_PARAM_MAP = {
    {Item::TYPE_WEAPON::SPEAR_001, 0.57f, 0.2f, 1.2f, 0.1f, 0.6f, 0.04f, ANIM_ATTACK_SPEAR_VERY_SHORT},
    {Item::TYPE_WEAPON::SWORD_001, 0.3f, 0.05f, 2.5f, 0.1f, 1.0f, 0.04f, ANIM_ATTACK_SWORD},
    {Item::TYPE_WEAPON::SWORD_HOLY_001, 0.5f, 0.03f, 2.5f, 0.05f, 1.0f, 0.04f, ANIM_ATTACK_SWORD},
};

const std::vector<std::string> GameCommonTables::NAME_RANDOM_SWORD_NEW = {
#include "data/SwordNames.inc"
};

// The result points into the constant table, so callers must not free it and must test it for
// null.
const CWeaponSizeMap* GameCommonTables::FindWeaponSizeMap(Item::TYPE_WEAPON _type) {
    for (const auto& row : WEAPON_PARAM_MAP)
        if (row.itemType == _type) return &row;
    return nullptr;
}
