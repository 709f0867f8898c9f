#pragma once
// The damage a parentless hitting object carries (an effect with its own "ENEMY_WEAPON" trigger).
#include <cstdint>

#include "engine/scene/Component.h"

class Missile : public engine::Component {
public:
    int32_t m_damage = 0;
};
