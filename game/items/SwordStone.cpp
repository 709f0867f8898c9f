/*
 * Gives the place where a sword rests in the stone; setting a sword writes a log line and changes
 * nothing.
 */
#include "game/items/SwordStone.h"

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

void SwordStone::SetSword(const Item& /*_holySword*/) { engine::Log::Info("SwordStone.SetSword: not built yet"); }

glm::vec3 SwordStone::m_defaultSwordPos() const {
    const engine::GameObject* sword = m_swordObj.Get();
    return sword ? sword->transform()->position() : transform()->position();
}
