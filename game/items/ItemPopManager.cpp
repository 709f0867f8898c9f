/*
 * Spawns item objects onto islands and builds the records of carried items, in both cases by
 * finding a template path for the kind and instantiating that template. StartPop has to run first,
 * because it fills the path lists and spawn weights that the other methods read. The bulk spawns
 * end in PopItemRand, which draws a kind by weight and hands it to PopObj, and PopObj files each
 * world item under its island's id in m_popItemByIsland. Refills count the live entries of that
 * map; DelPopItem and DeleteIslandAllItems take entries out again.
 */
#include "game/items/ItemPopManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/records/Weapon.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemManager.h"
#include "game/world/Island.h"
#include "game/world/IslandManager.h"

namespace {
using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;

// A kind without a row here resolves to an empty path, and PopObj and CreateHaveItem then log a
// warning and return null. A new spawnable kind therefore needs its row first.
const std::pair<T, const char*> ITEM_PATHS[] = {
    {T::FRUIT, "Prefab/Food/Apple"},
    {T::MEAT, "Prefab/Food/Meat_001"},
    {T::HOME_MEATS, "Prefab/Food/Home_meat"},
    {T::STONE, "Prefab/CraftMaterial/Stone_001"},
    {T::BLANCH, "Prefab/Island/Branch_001"},
    {T::STONE_BLOCK, "Prefab/CraftMaterial/StoneBlock"},
    {T::WARA, "Prefab/CraftMaterial/Wara"},
    {T::WOOD, "Prefab/CraftMaterial/BigWood"},
    {T::FIRE_PLACE, "Prefab/OtherItem/FirePlace"},
    {T::PITFALLS, "Prefab/OtherItem/Pitfalls"},
    {T::MUSHROOM_COMEON, "Prefab/OtherItem/Mushroom_comeon"},
    {T::MUSHROOM_RED, "Prefab/CraftMaterial/Mushroom_red"},
    {T::MUSHROOM_YELLOW, "Prefab/CraftMaterial/Mushroom_yellow"},
    {T::RAINBOW_ORE, "Prefab/CraftMaterial/Jewel001"},
    {T::ORE_YELLOW, "Prefab/CraftMaterial/ore/ore_yellow01"},
    {T::ORE_LIGHTBLUE, "Prefab/CraftMaterial/ore/ore_lightblue01"},
    {T::ORE_PURPLE, "Prefab/CraftMaterial/ore/ore_purple01"},
    {T::ORE_RED, "Prefab/CraftMaterial/ore/ore_red01"},
    {T::ORE_BLACK, "Prefab/CraftMaterial/ore/ore_black01"},
    {T::ORE_BLUE, "Prefab/CraftMaterial/ore/ore_blue01"},
    {T::ORE_GREEN, "Prefab/CraftMaterial/ore/ore_green01"},
};

// The holy sword's row holds only a prefix: GetTemplatePath appends the number text made from the
// holy id. The space at the end of that prefix is part of the path.
const std::pair<W, const char*> WEAPON_PATHS[] = {
    {W::SPEAR_001, "Prefab/Weapon/Spear"},
    {W::SWORD_001, "Prefab/Weapon/Sword_base"},
    {W::SWORD_HOLY_001, ItemPopManager::HOLY_SWORD_PATH_BASE},
};

// The row order matters, since draws are turned into kinds by position. The six jewel and ore
// kinds at 3 each make up 18 of the 100 points. Kinds that have a path but no row here, such as
// MEAT or ORE_PURPLE, do not come out of this table.
const std::pair<T, int> SPAWN_TABLE[] = {
    {T::WARA, 19},       {T::STONE, 20},    {T::BLANCH, 16},    {T::FRUIT, 17},
    {T::MUSHROOM_COMEON, 10}, {T::RAINBOW_ORE, 3}, {T::ORE_BLUE, 3}, {T::ORE_GREEN, 3},
    {T::ORE_BLACK, 3},   {T::ORE_RED, 3},   {T::ORE_YELLOW, 3},
};

// The island field's offset is never set by the editor; it stays at the origin.
constexpr glm::vec3 FIELD_OFFSET{0.0f, 0.0f, 0.0f};

// Only reports: the caller carries on, and a template that cannot be found is dealt with by its
// own null check.
void LogIfLoading() {
    if (!GameCommonManager::GetInstance()->m_resManager->IsResLoaded())
        engine::Log::Info("リソースのロードが終わってないものが呼ばれました");
}
} // namespace

void ItemPopManager::Awake() {
    CNT_ITEM_POP = 0.5f;
}

// Rebuilds everything from the constant tables, so a second call leaves no doubled rows. It also
// empties the per-island lists, so items spawned earlier are no longer counted by GetItemNum.
// Slots 0 to 24 get an empty list up front.
void ItemPopManager::StartPop() {
    m_popResIDList.clear();
    m_popWeaponIDList.clear();
    for (const auto& [type, path] : ITEM_PATHS)
        m_popResIDList.emplace_back(type, path);
    for (const auto& [type, path] : WEAPON_PATHS)
        m_popWeaponIDList.emplace_back(type, path);
    m_firstPopItems.assign(std::begin(SPAWN_TABLE), std::end(SPAWN_TABLE));
    m_popItemByIsland.clear();
    for (int id = 0; id < NUM_ISLAND; ++id)
        m_popItemByIsland[id] = {};
}

// The weapon kind takes precedence: as soon as it is not NONE the item kind is ignored, and a
// weapon without a row gives an empty path instead of falling back to the item list.
std::string ItemPopManager::GetTemplatePath(Item::TYPE_ITEM _type, Item::TYPE_WEAPON _weaponType, int _holyID) const {
    if (_weaponType != W::NONE) {
        for (const auto& [type, path] : m_popWeaponIDList)
            if (type == _weaponType)
                return _weaponType == W::SWORD_HOLY_001 ? path + GameUtility::CreateNumStr(_holyID, 1, -1) : path;
        return {};
    }
    for (const auto& [type, path] : m_popResIDList)
        if (type == _type) return path;
    return {};
}

// Walks the running sum of the weights and takes the first row whose sum exceeds the draw. With
// 19, 20 and 16 in front, draws 0 to 18 give WARA, 19 to 38 STONE and 39 to 54 BLANCH.
Item::TYPE_ITEM ItemPopManager::KindOfDraw(int _r) const {
    int running = 0;
    for (const auto& [type, weight] : m_firstPopItems) {
        running += weight;
        if (_r < running) return type;
    }
    // A draw at or above the weight total lands on the first row; NONE comes back only while the
    // table is still empty.
    return m_firstPopItems.empty() ? T::NONE : m_firstPopItems.front().first;
}

// Gives each item island its full item count without looking at what already lies there;
// PopIfNumUnder is the call that tops up. The home island and other island types are passed over.
void ItemPopManager::PopAllItems() {
    // A copy: spawning never changes the island list, but a day change might while it is read.
    const auto islands = GameCommonManager::GetInstance()->m_islandManager->m_createIslandList;
    for (const auto& ref : islands) {
        // The list holds references, so an entry whose island is gone reads as null and is
        // skipped.
        Island* island = ref.Get();
        if (!island || !island->m_islandInfo) continue;
        if (island->m_islandInfo->m_isLandID == IslandManager::HOME_ISLAND_ID) continue;
        if (island->m_islandInfo->m_islandType != IslandInfo::IslandType::ITEM_IDLAND) continue;
        CreateItemByIsland(island);
    }
}

void ItemPopManager::CreateItemByIsland(Island* _island) {
    if (_island && _island->m_islandInfo) PopItemRand(_island->m_islandInfo->m_itemMaxNum, _island);
}

// m_itemFallSize is the full side of a square centred on the island, hence the half: a size of 12
// gives offsets from -6 to 6 on x and z. The height is taken as given, in world space.
glm::vec3 ItemPopManager::RandomPosOn(const Island& _island, float _y) const {
    const float h = _island.m_itemFallSize * 0.5f;
    const float a = engine::Random::Range(-h, h);
    const float b = engine::Random::Range(-h, h);
    const glm::vec3 c = _island.GetPosition();
    return {c.x + FIELD_OFFSET.x + a, _y, c.z + FIELD_OFFSET.z + b};
}

// With a null island each item picks its own random island, so one call can scatter its items over
// several. A draw or island that fails is skipped and not repeated, so fewer than _num items may
// appear.
void ItemPopManager::PopItemRand(int _num, Island* _island) {
    std::vector<int> weights;
    // Built in table order, so the index drawn from the weights is also the row of the kind.
    for (const auto& [type, weight] : m_firstPopItems)
        weights.push_back(weight);
    GameCommonManager* hub = GameCommonManager::GetInstance();
    for (int i = 0; i < _num; ++i) {
        const int idx = GameUtility::GetProbIdx(weights);
        if (idx < 0 || idx >= static_cast<int>(m_firstPopItems.size())) continue;
        Island* island = _island;
        if (!island) island = hub->m_islandManager->GetIslandRandom();
        if (!island) continue;
        // POP_HEIGHT is passed as an absolute height, whereas the position PopObj picks by itself
        // is measured from the island's own height.
        PopObj(island, m_firstPopItems[static_cast<size_t>(idx)].first, W::NONE, true, true, std::nullopt,
               RandomPosOn(*island, POP_HEIGHT), true, true, -1);
    }
}

void ItemPopManager::PopIfNumUnder(int _islandID, bool _isAll) {
    Island* island = GameCommonManager::GetInstance()->m_islandManager->GetIsland(_islandID);
    if (!island || !island->m_islandInfo) return;
    // With a maximum of 10 and 7 live items the shortfall is 3: _isAll spawns all three, otherwise
    // a single one is added per call. A full or overfull island gives zero or less and nothing is
    // spawned.
    const int shortfall = island->m_islandInfo->m_itemMaxNum - GetItemNum(_islandID);
    if (shortfall <= 0) return;
    PopItemRand(_isAll ? shortfall : 1, island);
}

engine::GameObject* ItemPopManager::PopObj(Island* _island, Item::TYPE_ITEM _type, Item::TYPE_WEAPON _weaponType,
                                           bool _canGet, bool _isRandPotential,
                                           std::optional<Item::PotentialDic> _potential,
                                           std::optional<glm::vec3> _pos, bool _isAddWorld, bool _isAnim,
                                           int _holyID) {
    LogIfLoading();
    // An explicit position wins, then a random one above the island; with neither the object
    // starts at the world origin.
    glm::vec3 pos(0.0f);
    if (_pos)
        pos = *_pos;
    else if (_island)
        pos = RandomPosOn(*_island, _island->GetPosition().y + POP_HEIGHT_ABOVE_ISLAND);
    const std::string path = GetTemplatePath(_type, _weaponType, _holyID);
    auto tmpl = path.empty() ? nullptr : engine::Templates::Find(path);
    if (!tmpl) {
        engine::Log::Warn("なぜかリソース読めなかった " + path);
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(*tmpl);
    engine::Transform* t = obj->transform();
    t->SetPosition(pos);

    GameCommonManager* hub = GameCommonManager::GetInstance();
    WorldItem* item = obj->GetComponent<WorldItem>();
    // A template without a WorldItem still yields an object, but it is never registered, tracked
    // or given an effect, so every later step tests item again.
    if (item) {
        item->m_item.Setup();
        if (_weaponType != W::NONE) item->m_item.m_holyResID = _holyID;
    }
    // Items spawned without an island, or on one without a record, are filed under -1, a key
    // StartPop does not create; the map adds it on first use.
    const int islandID = _island && _island->m_islandInfo ? _island->m_islandInfo->m_isLandID : -1;
    if (_isAddWorld) {
        if (item) {
            hub->m_itemManager->AddItem(item);
            if (_isRandPotential) item->m_item.AttachPotentialRandom(hub->m_passDay);
            m_popItemByIsland[islandID].emplace_back(item);
        }
    } else {
        // A held model is posed through its transform, so the rigidbody must go or physics would
        // keep moving it.
        if (auto* rb = obj->GetComponent<engine::Rigidbody>()) engine::Destroy(rb);
        // The held model keeps its item component: the equip step writes the carried record into it.
        if (item) item->m_item.m_canGet = false;
        if (auto* weapon = obj->GetComponent<Weapon>()) weapon->parent = hub->Player.Get();
        // Both sword kinds get a fixed local pose that replaces the position set above; other
        // weapons keep the template's rotation.
        if (_weaponType == W::SWORD_001 || _weaponType == W::SWORD_HOLY_001) {
            t->SetLocalEulerAngles(glm::vec3(-67.2f, -123.61f, 0.0f));
            t->SetLocalPosition(glm::vec3(-0.05f, 0.36f, 0.02f));
        }
    }
    // Adds two full turns to the current angles, so the spin ends in the orientation it began
    // with. It has to follow the sword pose, which sets those angles. FastBeyond360 keeps the
    // tween from shortening 720 degrees to no turn at all.
    if (_isAnim)
        engine::DOLocalRotate(t, t->localEulerAngles() + glm::vec3(0.0f, 720.0f, 0.0f), 0.4f,
                              engine::RotateMode::FastBeyond360);
    // Given potentials apply to world items only; for a held model the argument has no effect. The
    // level comes from the craft preview when there is one, otherwise from the item itself.
    if (_potential && item && _isAddWorld) {
        const Item* preview = hub->m_craftManager->GetPreMargeItemInfo();
        item->m_item.AttachPotential(*_potential, preview ? preview->m_level : item->m_item.m_level);
        engine::Ref<engine::GameObject> ref = obj;
        engine::Ref<engine::GameObject> player = hub->Player;
        // The item may be picked up or cleared with its island before the callback.
        engine::Tweens::NewSequence().AppendInterval(0.2f).AppendCallback([ref, player] {
            // The player's position is read when the callback runs, 0.2 seconds after the spawn,
            // so the item flies to where the player stands then and does not follow later
            // movement.
            if (ref) engine::DOMove(ref->transform(), player->transform()->position(), 0.1f);
        });
    }
    if (_isAddWorld && item) {
        const auto kind = item->m_item.IsRare() ? EffectManager::PARTICLE::ITEM_EFFECT_RARE
                                                : EffectManager::PARTICLE::ITEM_EFFECT_NORMAL;
        item->m_effect = EffectManager::PlayEffectNoneTime(obj, kind);
    }
    if (item && _isAddWorld) {
        item->m_item.m_canGet = _canGet;
        item->m_item.m_islandID = islandID;
        // The number label is a placed item's (a trap's strength); an item lying to be picked up
        // shows none.
    }
    return obj;
}

// Returns the entry that the item manager hands back, not the local record built here.
Item* ItemPopManager::CreateHaveItem(Item::TYPE_ITEM _type, Item::TYPE_WEAPON _weaponType,
                                     std::optional<Item::PotentialDic> _potential, int _holyID, uint32_t _uniqID,
                                     int _level, const std::string& _name) {
    LogIfLoading();
    const std::string path = GetTemplatePath(_type, _weaponType, _holyID);
    auto tmpl = path.empty() ? nullptr : engine::Templates::Find(path);
    if (!tmpl) {
        engine::Log::Warn("なぜかリソース読めなかった " + path);
        return nullptr;
    }
    // The template's own item values (kind, reach, efficacy); the object is only read, then goes.
    engine::GameObject* probe = engine::Instantiate(*tmpl);
    const WorldItem* source = probe->GetComponent<WorldItem>();
    Item record = source ? source->m_item : Item();
    engine::Destroy(probe);
    // The probe is already given up for destruction, so source may only be tested for null here
    // and no longer read through. Without a source the record is a default Item, which needs its
    // kinds set by hand.
    if (!source) {
        record.m_itemType = _type;
        record.m_weaponType = _weaponType;
    }
    // Setup runs before the ids and the name are written, so the caller's values are the ones that
    // stay.
    record.Setup();
    if (_potential) {
        const Item* preview = GameCommonManager::GetInstance()->m_craftManager->GetPreMargeItemInfo();
        // _level counts only when potentials are given and no craft preview exists.
        record.AttachPotential(*_potential, preview ? preview->m_level : _level);
    }
    record.m_canGet = true;
    record.m_holyResID = _holyID;
    record.m_itemUniqID = _uniqID;
    if (!_name.empty()) record.m_name = _name;
    return GameCommonManager::GetInstance()->m_itemManager->AddItemToHaveList(record, true);
}

// The caller need not know the island: the lists are searched in turn, and the search stops at the
// first match because the erase invalidates the iterator. Only the list entry goes; the object
// itself is not destroyed here.
void ItemPopManager::DelPopItem(WorldItem* _item) {
    for (auto& [id, list] : m_popItemByIsland) {
        auto it = std::find_if(list.begin(), list.end(),
                               [_item](const engine::Ref<WorldItem>& _r) { return _r.Get() == _item; });
        if (it != list.end()) {
            list.erase(it);
            return;
        }
    }
    engine::Log::Info("島POP管理リストから消そうとしたアイテムがすでに無い");
}

int ItemPopManager::GetItemNum(int _islandID) const {
    auto it = m_popItemByIsland.find(_islandID);
    if (it == m_popItemByIsland.end()) return 0;
    // Entries whose item has been destroyed stay in the list but read as false, so they do not
    // hold back a refill.
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const engine::Ref<WorldItem>& _r) { return bool(_r); }));
}

void ItemPopManager::DeleteIslandAllItems(int _islandID) {
    auto it = m_popItemByIsland.find(_islandID);
    if (it == m_popItemByIsland.end()) return;
    ItemManager* carried = GameCommonManager::GetInstance()->m_itemManager.Get();
    // Works on a copy, so the loop stays valid even if deleting an item removes its entry from the
    // tracked list meanwhile. The clear at the end also drops entries whose items were already
    // gone.
    const auto items = it->second;
    for (size_t i = items.size(); i-- > 0;)
        if (items[i]) carried->DeleteWorldItem(items[i].Get(), true);
    m_popItemByIsland[_islandID].clear();
}
