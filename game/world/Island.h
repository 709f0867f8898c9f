#pragma once
// The island component: its record and its centre.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/world/IslandInfo.h"

class Island : public engine::Component {
public:
    glm::vec3 GetPosition() const { return transform()->position(); }

    IslandInfo m_islandInfo;
};
