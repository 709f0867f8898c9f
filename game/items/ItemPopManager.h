#pragma once
// Item spawning per island and the factory of item objects.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/records/Item.h"

class Island;

class ItemPopManager : public engine::Component {
public:
    // Base item count of an item island; its record adds 0 to 4.
    static constexpr int MAX_NUM_ITEM = 8;

    // One call of PopObj, kept until the factory exists to build the item.
    struct PopRequest {
        int islandID = -1; // -1: no island
        Item::TYPE_ITEM itemType = Item::TYPE_ITEM::NONE;
        Item::TYPE_WEAPON weaponType = Item::TYPE_WEAPON::NONE;
        bool canGet = false;
        bool isRandPotential = false;
        std::optional<Item::PotentialDic> potential;
        std::optional<glm::vec3> pos;
        bool isAddWorld = false;
        bool isAnim = false;
        int holyID = -1;
    };

    void StartPop();
    void PopAllItems();
    // Creates one item object; while the factory is not built the request is only recorded and
    // no object is made (none is returned).
    engine::GameObject* PopObj(Island* _island, Item::TYPE_ITEM _type, Item::TYPE_WEAPON _weaponType,
                               bool _canGet, bool _isRandPotential,
                               std::optional<Item::PotentialDic> _potential, std::optional<glm::vec3> _pos,
                               bool _isAddWorld, bool _isAnim, int _holyID);

    std::vector<PopRequest> m_popRequests;
};
