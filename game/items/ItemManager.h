#pragma once
// World items, carried items and the equipped item of a run.
//
// World items are scene objects with a WorldItem holding their record. Carried items are plain
// records owned here, matched by unique id (never by address: the list moves its records when it
// grows or shrinks, so a pointer returned here is good only until the list changes).
//
// Lists and ids: ItemManager.cpp; the per-frame pick-up: ItemManagerWorld.cpp; equipping and sword
// models: ItemManagerEquip.cpp.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/CharaBase.h"
#include "game/core/records/Item.h"
#include "game/items/WorldItem.h"

class ItemManager : public engine::Component {
public:
    // The merged level from which a crafted spear or sword becomes a holy sword.
    static constexpr int VALUE_HOLY = 3;
    static constexpr const char* BASE_OBJ_PATH = "Prefab/Weapon/Series000/Sword_016 ";
    static constexpr const char* COLIDER_CUBE_PATH = "Prefab/Weapon/ColiderCube";
    static constexpr const char* TUTORIAL_MEAT = "Prefab/UI/Tutorial_meat";
    static constexpr const char* TEXT_FEW_ITEMS = "この島のアイテムは少なくなってきたようだ";
    static constexpr const char* TEXT_HOME_MEATS = "備蓄肉はホームに送られました";
    static constexpr const char* TEXT_WEAPON_BROKEN = "武器がボロボロになり威力が下がった";
    static constexpr const char* TEXT_WEAPON_BROKEN_NOTICE = "武器が壊れると\n威力が下がります";
    static constexpr float FALL_HEIGHT = -5.0f;
    static constexpr float MIN_ANIM_TIME = 0.3f;
    static constexpr uint32_t FIRST_UNIQ_ID = 100;

    // ---- Per frame ----
    void UpdateLocal(float _deltaTime);
    void ClearItems();

    // ---- Carried items ----
    // A copy of _item joins the carried list, with the next id unless _isKeepID; returns the copy.
    Item* AddItemToHaveList(const Item& _item, bool _isKeepID);
    void AddHaveItem(const Item& _item);
    uint32_t GetUniqID() { return m_haveItemCnt++; }
    void DeleteHaveItem(uint32_t _id);
    Item* SearchHaveItem(uint32_t _id);
    const Item* SearchHaveItem(uint32_t _id) const;
    Item* GetItemByType(Item::TYPE_ITEM _type);
    bool IsHaveItem(Item::TYPE_ITEM _type) const;
    void SearchAndChangeWeaponName(uint32_t _id, const std::string& _name);
    const std::vector<Item>& GetHaveItemList() const { return m_haveItemList; }
    // The carried items that match come first; each group keeps its order.
    void MoveHaveItemsFirst(const std::function<bool(const Item&)>& _first);

    // ---- World items ----
    void AddItem(WorldItem* _item);
    void DeleteWorldItem(WorldItem* _item, bool _isAnim);
    WorldItem* SearchNearItem(const glm::vec3& _pos, Item::TYPE_ITEM _type, float _maxDistance,
                              const std::vector<engine::Ref<WorldItem>>* _list = nullptr) const;
    const std::vector<engine::Ref<WorldItem>>& GetWorldItemList() const { return m_itemList; }
    void PlayAllItemEffect(int _islandID);

    // ---- Equipping ----
    // The carried record the player holds, or none.
    Item* GetPlayerEquipItem();
    const Item* GetPlayerEquipItem() const;
    void UnEquipPlayerItem() { m_playerEquipItem.reset(); }
    // Finishes in its first step; the routine form matches its callers.
    engine::Routine EquipWeaponCol(Item _item);
    void EquipWeapon(const Item& _item);
    void SetWeaponColider(engine::GameObject* _weaponObj);
    void SetPotentialToWeapon(engine::GameObject* _weaponObj, const Item& _item);
    void ChangeWeaponScale(engine::GameObject* _weaponObj, float _scale);
    void ChangeWeaponAtkSpeed(int _anim, float _speed);
    engine::GameObject* CreateWeaponObj(int _holyID, const glm::vec3& _pos);
    static std::string GetHolyWord(Item::TYPE_WEAPON _type);
    // The breaking sequence of the held weapon at durability 0: flavour text, notice, the model
    // rebuilt with the halved potentials, the sound.
    static void OnWeaponBroken();

    engine::Ref<CharaBase> m_playerRef;
    uint32_t m_haveItemCnt = FIRST_UNIQ_ID;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PickUp(WorldItem* _item);

    std::vector<engine::Ref<WorldItem>> m_itemList;
    std::vector<Item> m_haveItemList;
    std::optional<uint32_t> m_playerEquipItem;
};
