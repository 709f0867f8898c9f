#pragma once
// The component on each island copy (and on each island template): its record, its centre mark and
// the bounds that beasts, cats and drops keep to.
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/world/IslandInfo.h"

class SwordStone;

class Island : public engine::Component {
public:
    // The island's background in the minimap.
    enum class ID_TEXTURE : int {
        ID_TEXTURE_NORMAL = 0,
        ID_TEXTURE_YELLOW = 1,
        ID_TEXTURE_DARK = 2,
        ID_TEXTURE_DEEP_GREEN = 3,
        ID_TEXTURE_NONE = 4,
    };

    static constexpr const char* SWORD_STONE_PATH = "Prefab/Island/SwordStone";

    // The centre mark's position (the island object's own without a mark).
    glm::vec3 GetPosition() const;
    engine::GameObject* GetCenterObj() const { return m_centerMarkObj.Get(); }
    // Squared distance from the centre mark below m_innterDistance.
    bool IsInLand(const glm::vec3& _pos) const;
    // The player's ring around the centre mark by squared distance: 2 below 50, 1 below 150, else 0;
    // 3 without a centre mark.
    int IsNearCenterObject() const;
    // The player's ring around the pedestal's sword rest: 2 below 20, 1 below 100, else 0; 3 without
    // a pedestal.
    int IsNearSwordStone() const;
    void CreateSwordStone();
    engine::Routine CreateSwordStoneCol();

    engine::Ref<engine::GameObject> m_centerMarkObj;
    // A squared distance.
    float m_innterDistance = 0.0f;
    // (x, z) terms of the world position rule.
    glm::vec2 m_posOffset{0.0f, 0.0f};
    glm::vec2 m_sizeOffset{0.0f, 0.0f};
    float m_itemFallSize = 0.0f;
    engine::Ref<SwordStone> m_swordStone;
    std::shared_ptr<IslandInfo> m_islandInfo;
    ID_TEXTURE m_texId = ID_TEXTURE::ID_TEXTURE_NORMAL;

private:
    // Squared distance from the player to a point.
    static float PlayerSqrDistance(const glm::vec3& _to);
};
