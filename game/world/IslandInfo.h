#pragma once
// The record of one island of the grid.
class IslandInfo {
public:
    enum class IslandType : int {
        ANIMAL_ISLAND = 0,
        ITEM_IDLAND = 1,
        MONSTER_HOUSE = 2,
        APPLE_LAND = 3,
        HOME = 4,
        NONE = 5,
    };

    // Grid slot id 0..24; -1 before the island is laid out.
    int m_isLandID = -1;
    IslandType m_type = IslandType::NONE;
};
