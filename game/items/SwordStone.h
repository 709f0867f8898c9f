#pragma once
// The stone pedestal of an item island, where a holy sword can stand.
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class Island;
class Item;

class SwordStone : public engine::Component {
public:
    // Shows the sword in the stone and keeps a copy in the island's record.
    void SetSword(const Item& _holySword);

    // Where a sword rests in the stone: the sword model's position, the pedestal's own without one.
    glm::vec3 m_defaultSwordPos() const;

    // The sword model in the stone (the template's placeholder at first).
    engine::Ref<engine::GameObject> m_swordObj;
    engine::Ref<Island> m_island;
};
