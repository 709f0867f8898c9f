/*
 * Adds, finds and removes entries in two lists: references to item objects lying in the world, and
 * value records the player carries. The equipped item is no third copy but an id, resolved against
 * the carried list on each request, so it yields null once that record is gone. New ids come from
 * a running counter that Awake resets. A world item leaves the pop manager and the list first, and
 * its object is destroyed or shrunk afterwards. Awake also hooks the weapon-broken callback, whose
 * handler rebuilds the held model through EquipWeapon.
 */
#include "game/items/ItemManager.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemPopManager.h"

void ItemManager::Awake() {
    m_itemList.clear();
    m_haveItemList.clear();
    m_haveItemCnt = FIRST_UNIQ_ID;
    // The callback is static and captures nothing; the handler ignores the record passed in and
    // works on the equipped item found through the hub.
    Item::s_onWeaponBroken = [](Item&) { OnWeaponBroken(); };
}

void ItemManager::OnDestroy() {
    // The static callback would otherwise outlive this component and still call into it.
    Item::s_onWeaponBroken = nullptr;
}

void ItemManager::OnWeaponBroken() {
    GameUtility::ShowFlavorText(TEXT_WEAPON_BROKEN, 2.0f);
    GameUtility::ShowPopupNoneBtnAtConstPos(1, TEXT_WEAPON_BROKEN_NOTICE, 3.0f, 0.0f, 1);
    GameCommonManager* hub = GameCommonManager::GetInstance();
    ItemManager* items = hub->m_itemManager.Get();
    // The model is rebuilt from the record, whose potentials now count half.
    if (const Item* equip = items->GetPlayerEquipItem()) {
        // A copy, so the rebuild does not rest on a pointer into the carried list while the old
        // model is removed and the new one made.
        const Item record = *equip;
        hub->GetPlayer()->RemoveWeapon();
        items->EquipWeapon(record);
    }
    engine::Camera* cam = hub->GetMainCamera();
    // Without a main camera the sound plays at the world origin.
    hub->m_audioManager->PlaySE(cam ? cam->transform()->position() : glm::vec3(0.0f),
                                AudioManager::ID_SE::BROKEN, 1.0f, 0.5f);
}

// UpdateLocal and the equip methods use this reference directly, so it has to be set before they
// run.
void ItemManager::Start() {
    m_playerRef = GameCommonManager::GetInstance()->GetPlayer();
}

// Empties both lists and drops the equipped id. The id counter keeps running, so records added
// later do not reuse numbers it gave out before the clear.
void ItemManager::ClearItems() {
    for (const auto& item : m_itemList)
        if (item) engine::Destroy(item->gameObject());
    m_itemList.clear();
    m_haveItemList.clear();
    m_playerEquipItem.reset();
}

Item* ItemManager::AddItemToHaveList(const Item& _item, bool _isKeepID) {
    engine::Log::Info("get item ID" + std::to_string(_item.m_itemUniqID));
    Item copy(_item);
    // The counter is read, then raised: at 100 the copy gets 100 and the next one 101. With
    // _isKeepID the counter stays put, so the caller must bring an id no other carried record has.
    if (!_isKeepID) copy.m_itemUniqID = m_haveItemCnt++;
    m_haveItemList.push_back(std::move(copy));
    Item& added = m_haveItemList.back();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // Every add through this method overwrites this id, not just merges, so it names the latest
    // record added here.
    hub->m_craftManager->m_margedItemId = added.m_itemUniqID;
    hub->GetItemLayer()->FitScrollViewSize(static_cast<int>(m_haveItemList.size()));
    return &added;
}

// Appends the record with its id unchanged and, unlike AddItemToHaveList, tells neither the craft
// manager nor the item screen.
void ItemManager::AddHaveItem(const Item& _item) {
    m_haveItemList.push_back(_item);
}

void ItemManager::DeleteHaveItem(uint32_t _id) {
    auto it = std::find_if(m_haveItemList.begin(), m_haveItemList.end(),
                           [_id](const Item& _i) { return _i.m_itemUniqID == _id; });
    if (it == m_haveItemList.end()) return;
    // Later records move down one place, so pointers and references to them no longer match their
    // items; look them up again by id.
    m_haveItemList.erase(it);
    engine::Log::Info("削除 " + std::to_string(_id));
}

// Records change places inside the list, so a pointer taken earlier may now show another item. The
// equipped item is unaffected because it is held by id.
void ItemManager::MoveHaveItemsFirst(const std::function<bool(const Item&)>& _first) {
    std::stable_partition(m_haveItemList.begin(), m_haveItemList.end(), _first);
}

Item* ItemManager::SearchHaveItem(uint32_t _id) {
    for (Item& item : m_haveItemList)
        if (item.m_itemUniqID == _id) return &item;
    return nullptr;
}

const Item* ItemManager::SearchHaveItem(uint32_t _id) const {
    return const_cast<ItemManager*>(this)->SearchHaveItem(_id);
}

// Returns the first match in list order, so MoveHaveItemsFirst can change which of several equal
// types is found.
Item* ItemManager::GetItemByType(Item::TYPE_ITEM _type) {
    for (Item& item : m_haveItemList)
        if (item.m_itemType == _type) return &item;
    return nullptr;
}

bool ItemManager::IsHaveItem(Item::TYPE_ITEM _type) const {
    return std::any_of(m_haveItemList.begin(), m_haveItemList.end(),
                       [_type](const Item& _i) { return _i.m_itemType == _type; });
}

void ItemManager::SearchAndChangeWeaponName(uint32_t _id, const std::string& _name) {
    if (Item* item = SearchHaveItem(_id)) item->m_name = _name;
}

Item* ItemManager::GetPlayerEquipItem() {
    return m_playerEquipItem ? SearchHaveItem(*m_playerEquipItem) : nullptr;
}

const Item* ItemManager::GetPlayerEquipItem() const {
    return m_playerEquipItem ? SearchHaveItem(*m_playerEquipItem) : nullptr;
}

// Duplicates are not checked, while DeleteWorldItem erases a single entry, so register each object
// once.
void ItemManager::AddItem(WorldItem* _item) {
    if (_item) m_itemList.emplace_back(_item);
}

void ItemManager::DeleteWorldItem(WorldItem* _item, bool _isAnim) {
    if (!_item) return;
    // Done before the list lookup, so an item missing from m_itemList still leaves the pop
    // manager; its object is then left alone.
    GameCommonManager::GetInstance()->m_ItemPopManager->DelPopItem(_item);
    auto it = std::find_if(m_itemList.begin(), m_itemList.end(),
                           [_item](const engine::Ref<WorldItem>& _r) { return _r.Get() == _item; });
    if (it == m_itemList.end()) {
        engine::Log::Warn("削除しようとしたアイテムがワールドアイテムリストになかった " +
                          std::to_string(_item->m_item.m_itemUniqID));
        return;
    }
    m_itemList.erase(it);
    engine::Log::Info("削除 " + std::to_string(_item->m_item.m_itemUniqID));
    engine::GameObject* obj = _item->gameObject();
    if (!_isAnim) {
        engine::Destroy(obj);
        return;
    }
    // A pick-up runs its own flight and removal.
    if (_item->IsPicking()) return;
    // The callback runs after the 0.2 second shrink and checks the reference, since the object may
    // have been destroyed by then.
    engine::Ref<engine::GameObject> ref = obj;
    engine::Tweens::NewSequence().Append(engine::DOScale(obj->transform(), 0.0f, 0.2f)).AppendCallback([ref] {
        if (ref) engine::Destroy(ref.Get());
    });
}

// Finds the nearest item within _maxDistance, the limit itself included. When _list is given it
// replaces the world list and _type is ignored, so the caller must have filtered it.
WorldItem* ItemManager::SearchNearItem(const glm::vec3& _pos, Item::TYPE_ITEM _type, float _maxDistance,
                                       const std::vector<engine::Ref<WorldItem>>* _list) const {
    const auto& list = _list ? *_list : m_itemList;
    WorldItem* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    // Distances are compared squared, which avoids a root: with a limit of 3, an item offset by
    // (1, 2, 2) gives 9 <= 9 and counts. On a tie the earlier entry wins.
    const float limit = _maxDistance * _maxDistance;
    for (const auto& ref : list) {
        WorldItem* item = ref.Get();
        if (!item) continue;
        if (!_list && item->m_item.m_itemType != _type) continue;
        const glm::vec3 d = item->transform()->position() - _pos;
        const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
        if (sq <= limit && sq < best) {
            best = sq;
            nearest = item;
        }
    }
    return nearest;
}

void ItemManager::PlayAllItemEffect(int _islandID) {
    for (const auto& [islandID, items] :
         GameCommonManager::GetInstance()->m_ItemPopManager->m_popItemByIsland)
        for (const auto& ref : items) {
            WorldItem* item = ref.Get();
            if (!item || !item->m_effect) continue;
            // The record's own island id decides, not the map key it is filed under; effects of
            // all other islands are stopped in the same pass.
            if (item->m_item.m_islandID == _islandID)
                item->m_effect->Play();
            else
                item->m_effect->Stop();
        }
}

// Every type other than SPEAR_001 gets the sword word.
std::string ItemManager::GetHolyWord(Item::TYPE_WEAPON _type) {
    return _type == Item::TYPE_WEAPON::SPEAR_001 ? "聖槍" : "聖剣";
}
