#pragma once
// Enemy spawning by day level onto the animal islands.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class EnemyPopManager : public engine::Component {
public:
    // Fills every animal island with beasts, created paused when _isPause.
    engine::Routine PopAllEnemyCol(bool _isPause);

    int m_monster_field_level = 0;
};
