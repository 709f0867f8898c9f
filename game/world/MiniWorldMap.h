#pragma once
// The minimap of the island grid.
#include "engine/scene/Component.h"

class MiniWorldMap : public engine::Component {
public:
    void UpdateIslandInfoSymple(int _centerID);
    void UpdateIslandArrowIcon(int _centerID);
    void ActiveArrows(bool _isActive);
};
