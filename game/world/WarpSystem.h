#pragma once
// A gate at an island's edge: standing in it offers the dash to the neighbour island in its
// direction, or the tornado jump home when there is none.
#include "engine/scene/Component.h"

class WarpSystem : public engine::Component {
public:
    // The neighbour each tests: UP id + 5, LEFT id + 1, RIGHT id - 1, DOWN id - 5.
    enum class DIR_WARP_SYSTEM : int { UP = 0, LEFT = 1, RIGHT = 2, DOWN = 3 };

    DIR_WARP_SYSTEM m_dir = DIR_WARP_SYSTEM::LEFT;
    bool m_isNear = false;
    // Set when the island is created.
    int m_islandID = -1;
    bool m_isMoving = false;
};
