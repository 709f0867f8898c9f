#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/core/records/Item.h"

// A holy sword record with potentials in the fixed order power, attackSpeed, attackRange,
// strong, nockBack.
inline Item MakeHolySword(int _design, const std::string& _name, std::array<int, 5> _pote,
                          uint32_t _uniqID = 0, int _level = 3) {
    Item item;
    item.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_HOLY_001);
    item.m_holyResID = _design;
    item.m_name = _name;
    item.m_level = _level;
    item.m_itemUniqID = _uniqID;
    for (int i = 0; i < Item::POTENTIAL_NUM; ++i)
        item.SetPotential(Item::POTENTIAL_KEYS[i], _pote[i]);
    return item;
}
