#pragma once
// Item spawning per island and the factory of item objects: the template path of every item and
// weapon kind, the spawn table of item islands and one list of spawned items per grid slot.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/records/Item.h"
#include "game/items/WorldItem.h"

class Island;

class ItemPopManager : public engine::Component {
public:
    // Base item count of an item island; its record adds 0 to 4.
    static constexpr int MAX_NUM_ITEM = 8;
    static constexpr int NUM_ISLAND = 25;
    static constexpr float POP_HEIGHT = 5.0f;
    static constexpr float POP_HEIGHT_ABOVE_ISLAND = 10.0f;
    static constexpr const char* HOLY_SWORD_PATH_BASE = "Prefab/Weapon/Series000/Sword_016 ";

    void StartPop();
    void PopAllItems();
    void CreateItemByIsland(Island* _island);
    void PopItemRand(int _num, Island* _island);
    void PopIfNumUnder(int _islandID, bool _isAll);
    // One item object: a world item on an island, or (not _isAddWorld) the held weapon model.
    engine::GameObject* PopObj(Island* _island, Item::TYPE_ITEM _type, Item::TYPE_WEAPON _weaponType,
                               bool _canGet, bool _isRandPotential,
                               std::optional<Item::PotentialDic> _potential, std::optional<glm::vec3> _pos,
                               bool _isAddWorld, bool _isAnim, int _holyID);
    // A new carried item from its kind's template; none when the template is missing.
    Item* CreateHaveItem(Item::TYPE_ITEM _type, Item::TYPE_WEAPON _weaponType,
                         std::optional<Item::PotentialDic> _potential, int _holyID, uint32_t _uniqID, int _level,
                         const std::string& _name);
    void DelPopItem(WorldItem* _item);
    int GetItemNum(int _islandID) const;
    void DeleteIslandAllItems(int _islandID);
    const std::map<int, std::vector<engine::Ref<WorldItem>>>& GetPopItemByIsland() const { return m_popItemByIsland; }

    // The template path of a kind; empty for kinds without one.
    std::string GetTemplatePath(Item::TYPE_ITEM _type, Item::TYPE_WEAPON _weaponType, int _holyID) const;
    // The spawn table's kind for a draw r in [0, 100).
    Item::TYPE_ITEM KindOfDraw(int _r) const;

    float CNT_ITEM_POP = 0.5f;
    std::vector<std::pair<Item::TYPE_ITEM, std::string>> m_popResIDList;
    std::vector<std::pair<Item::TYPE_WEAPON, std::string>> m_popWeaponIDList;
    // The spawn table in its order, weights summing to 100.
    std::vector<std::pair<Item::TYPE_ITEM, int>> m_firstPopItems;
    std::map<int, std::vector<engine::Ref<WorldItem>>> m_popItemByIsland;

protected:
    void Awake() override;

private:
    glm::vec3 RandomPosOn(const Island& _island, float _y) const;
};
