/*
 * Fills and empties the two craft slots and works out what their items would merge into. A slot
 * stores only an item's unique id, which is looked up in the carried list on each use. PutItem
 * checks an item, stores its id and updates the craft screen; the second item also triggers the
 * preview, built from the recipe, the colour merge and the summed potentials. RemoveItem undoes
 * this and drops the preview, as it is valid only for the pair it was made from. The count putNum
 * has to match the number of filled slots.
 */
#include "game/items/CraftManager.h"

#include "engine/log/Log.h"
#include "game/core/records/GameCommonTables.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftLayer.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemManager.h"
#include "game/world/IslandManager.h"

namespace {
constexpr int VALUE_STONE_BLOCK = 3;
constexpr int VALUE_NEXT_STAGE = 4;
constexpr int VALUE_PITFALLS = 5;
// By key - 4 for keys 4..12: stone block, pitfall, or on to the second stage.
constexpr int FIRST_STAGE[9] = {3, 4, 5, 4, 3, 4, 5, 4, 3};

// Item types are combined as bits: recipes compare the OR of two keys, which is the same in either
// order.
int Key(Item::TYPE_ITEM _type) {
    return static_cast<int>(_type);
}

bool IsSwordKey(int _key) {
    const int block = Key(Item::TYPE_ITEM::STONE_BLOCK) | Key(Item::TYPE_ITEM::BLANCH);
    const int stoneWeapon = Key(Item::TYPE_ITEM::STONE) | Key(Item::TYPE_ITEM::WEAPON);
    const int blockWeapon = Key(Item::TYPE_ITEM::STONE_BLOCK) | Key(Item::TYPE_ITEM::WEAPON);
    return _key == block || _key == stoneWeapon || _key == blockWeapon;
}

// The weapon results that may turn into a holy sword, or already are one.
bool IsHolyType(Item::TYPE_WEAPON _type) {
    return _type == Item::TYPE_WEAPON::SPEAR_001 || _type == Item::TYPE_WEAPON::SWORD_001 ||
           _type == Item::TYPE_WEAPON::SWORD_HOLY_001;
}

} // namespace

// Two table codes settle the result at once; other keys go on to the named recipes. The answer is
// true on every path, even when no recipe matches, so it cannot be used to detect a missing
// recipe.
bool CraftManager::GetMargeInfo(Item::TYPE_ITEM& _type, Item::TYPE_WEAPON& _weaponType, const Item& _item1,
                                const Item& _item2) {
    _type = Item::TYPE_ITEM::NONE;
    _weaponType = Item::TYPE_WEAPON::NONE;
    const int key = Key(_item1.m_itemType) | Key(_item2.m_itemType);
    int stage = VALUE_NEXT_STAGE;
    // Key 6 reads FIRST_STAGE[2] = 5, a pitfall, while key 5 reads 4 and goes on. Keys outside
    // 4..12 keep the default, which also goes on; without the range test they would index past the
    // table.
    if (key >= 4 && key <= 12) stage = FIRST_STAGE[key - 4];
    if (stage == VALUE_STONE_BLOCK) {
        _type = Item::TYPE_ITEM::STONE_BLOCK;
        engine::Log::Info("石の塊完成");
        return true;
    }
    if (stage == VALUE_PITFALLS) {
        _type = Item::TYPE_ITEM::PITFALLS;
        engine::Log::Info("落とし穴完成");
        return true;
    }
    if (key == (Key(Item::TYPE_ITEM::WARA) | Key(Item::TYPE_ITEM::BLANCH))) {
        _type = Item::TYPE_ITEM::FIRE_PLACE;
        engine::Log::Info("たき火完成");
    } else if (key == (Key(Item::TYPE_ITEM::STONE) | Key(Item::TYPE_ITEM::BLANCH))) {
        _type = Item::TYPE_ITEM::WEAPON;
        _weaponType = Item::TYPE_WEAPON::SPEAR_001;
        engine::Log::Info("石の槍完成");
    } else if (IsSwordKey(key)) {
        _type = Item::TYPE_ITEM::WEAPON;
        // Only the main item can carry holiness over: a holy sword in the second slot still gives
        // the plain sword here.
        _weaponType = _item1.m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001
                          ? Item::TYPE_WEAPON::SWORD_HOLY_001
                          : Item::TYPE_WEAPON::SWORD_001;
        engine::Log::Info("石の剣完成");
    } else {
        // With no recipe the main item keeps its kind, so the merge just strengthens it.
        _type = _item1.m_itemType;
        _weaponType = _item1.m_weaponType;
    }
    return true;
}

// A missing colour set counts as NONE with 0. Counts 2 and 3 of the same colour give 5; of
// different colours, the set with 3 wins unchanged. On a tie between different colours the first
// item's set stays.
Item::ColorSet CraftManager::MergeColor(const Item& _item1, const Item& _item2) {
    const Item::ColorSet c1 =
        _item1.m_itemSpecialInfoOne.value_or(Item::ColorSet(WeaponCatalogue::COLOR::NONE, 0));
    const Item::ColorSet c2 =
        _item2.m_itemSpecialInfoOne.value_or(Item::ColorSet(WeaponCatalogue::COLOR::NONE, 0));
    Item::ColorSet result = c2.num > c1.num ? c2 : c1;
    if (c1.color == c2.color) result.num = c1.num + c2.num;
    return result;
}

Item CraftManager::GetMargeItemInfo(Item::PotentialDic& _potential) {
    const Item* item1 = GetSlotItem(0);
    const Item* item2 = GetSlotItem(1);
    // With a slot empty, the caller gets a default Item and _potential is left untouched.
    if (!item1 || !item2) {
        engine::Log::Info("アイテムがセットされていない");
        return Item();
    }
    // Copies: the preview must not hold on to records the carried list may move.
    const Item a = *item1;
    const Item b = *item2;
    return GetMargeItemInfo(a, b, _potential);
}

Item CraftManager::GetMargeItemInfo(const Item& _item1, const Item& _item2, Item::PotentialDic& _potential) {
    Item::TYPE_ITEM type;
    Item::TYPE_WEAPON weaponType;
    GetMargeInfo(type, weaponType, _item1, _item2);
    m_isMargeOK = true;

    const Item::ColorSet color = MergeColor(_item1, _item2);

    _potential = Item::PotentialDic();
    m_margePotentialStr = PotentialStrDic();
    // A potential is listed only if the second item adds at least 1 to it. Values 5 and 2 give 7
    // and the text "7(+2)"; 5 and 0 give no row. Values of -2 and 2 cancel out and are skipped
    // too. Both dictionaries receive the same keys in the same order.
    for (const auto& [key, value] : _item1.GetPotentialDic()) {
        const int add = _item2.GetPotential(key);
        if (add < 1 || value + add == 0) continue;
        _potential.Set(key, value + add);
        m_margePotentialStr.Set(key, std::to_string(value + add) + "(+" + std::to_string(add) + ")");
    }

    // The weaker item sets the level: 4 and 2 give 3.
    const int level = std::min(_item1.m_level, _item2.m_level) + 1;

    int design = _item1.m_holyResID;
    std::string legend;
    std::string name;
    // Runs after the recipe, because it tests the resulting weapon type. Spears and plain swords
    // need the new level to reach VALUE_HOLY; a holy sword qualifies at any level.
    if (IsHolyType(weaponType) &&
        (level >= ItemManager::VALUE_HOLY || weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001)) {
        weaponType = Item::TYPE_WEAPON::SWORD_HOLY_001;
        const bool changer = _item2.m_itemType == Item::TYPE_ITEM::RAINBOW_ORE ||
                             Item::HasType(_item2.m_itemType, Item::TYPE_ITEM::ELEMENT_MUSHROOM);
        // A new design is drawn when the second item is a changer or the main item has none yet
        // (-1). The sword then gets a random name and an empty legend; otherwise design, name and
        // legend carry over.
        if (changer || _item1.m_holyResID == -1) {
            const int drawn =
                GameUtility::GetWeaponRandIDByColor(GameCommonTables::NUM_HOLY_SWORD, color.color);
            engine::Log::Info("抽選したholyId = " + std::to_string(drawn));
            // Nothing in this method lowers the flag again; RemoveItem does that when a slot is
            // emptied.
            m_isDiffHolySword = true;
            name = GameUtility::GetRandomName();
            // A draw of -1 leaves the main item's design in place.
            if (drawn != -1) design = drawn;
        } else {
            name = _item1.m_name;
            legend = _item1.m_swordExplainText;
        }
    }

    Item preview;
    // The preview shares the main item's id, so an id lookup in the carried list finds the main
    // item, not this result.
    preview.m_itemUniqID = _item1.m_itemUniqID;
    preview.Setup(type, weaponType);
    preview.m_holyResID = design;
    preview.m_swordExplainText = legend;
    preview.AttachPotential(_potential, level);
    // Set after Setup, so that Setup cannot replace it. Results that are not holy have no name
    // here and keep what Setup gave them.
    if (!name.empty()) preview.m_name = name;
    preview.m_itemSpecialInfoOne = color;
    return preview;
}

const Item* CraftManager::GetSlotItem(int _idx) const {
    // The index is tested before the slot is read, and the slot before its id is used.
    if (_idx < 0 || _idx >= MAX_MARGE_NUM || !m_margeItems[static_cast<size_t>(_idx)]) return nullptr;
    return GameCommonManager::GetInstance()->m_itemManager->SearchHaveItem(
        *m_margeItems[static_cast<size_t>(_idx)]);
}

bool CraftManager::CanPutToSlot(const Item& _item, int _slot, bool _notify) const {
    const bool holyMode = GameCommonManager::GetInstance()->m_islandManager->m_isHolyCraftMode;
    if (_item.m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001 && !holyMode) {
        if (_notify) GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_HOLY_ONLY_STONE, 3.0f, 0.0f, 1);
        return false;
    }
    // Checked on the slot it would take, not on the count: with slot 0 emptied and slot 1 still
    // filled the count is 1, yet the item would become the main item.
    if (_slot == 0 && _item.pote_strong() <= static_cast<float>(ANCIENT_STRONG)) {
        if (_notify) GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_ANCIENT_NOT_MAIN, 3.0f, 0.0f, 1);
        return false;
    }
    return true;
}

int CraftManager::PutItem(const Item* _item) {
    if (!_item) {
        engine::Log::Info("itemがnullです");
        return putNum;
    }
    // The first empty slot, or none when both are filled.
    int pos = -1;
    for (int i = 0; i < MAX_MARGE_NUM && pos < 0; ++i)
        if (!m_margeItems[static_cast<size_t>(i)]) pos = i;
    // With both slots full there is no slot to refuse: the full check below answers (-1).
    if (!CanPutToSlot(*_item, pos < 0 ? MAX_MARGE_NUM : pos, true)) return putNum;
    // An item cannot be merged with itself. This runs before the full check, so putting an already
    // placed item again returns 2, not -1, when both slots are filled.
    for (const auto& slot : m_margeItems)
        if (slot && *slot == _item->m_itemUniqID) {
            engine::Log::Info("既にセットされているアイテム");
            return putNum;
        }
    if (putNum > 1 || pos < 0) {
        engine::Log::Info("合成数が配列数超えてるよ");
        return -1;
    }
    GameCommonManager* hub = GameCommonManager::GetInstance();
    CraftLayer* layer = hub->GetCraftLayer();
    layer->HideMergeAllButton();
    // The id has to be stored before the calls below, since Dump and both layer updates read the
    // slot back through GetSlotItem.
    m_margeItems[static_cast<size_t>(pos)] = _item->m_itemUniqID;
    ++putNum;
    Dump();
    layer->UpdateCraftTexture(pos);
    layer->UpdatePotentialText(pos);

    if (putNum > 1) {
        // This call also fills m_margePotentialStr and may raise m_isDiffHolySword, so it has to
        // come before the layer calls that use them.
        m_preItemInfo = GetMargeItemInfo(m_margeItemPotentialAll);
        layer->ShowMargeTextAndImage(*m_preItemInfo, m_isDiffHolySword);
        layer->ShowMargePotentialText(m_margePotentialStr);
        const Item* item2 = GetSlotItem(1);
        // The notice appears only when the changer itself was just put into the second slot, not
        // when the main slot is refilled beside it.
        if (pos == 1 && m_isDiffHolySword && item2 &&
            (item2->m_itemType == Item::TYPE_ITEM::RAINBOW_ORE ||
             Item::HasType(item2->m_itemType, Item::TYPE_ITEM::ELEMENT_MUSHROOM)))
            GameUtility::ShowPopupNoneBtnAtConstPos(7, TEXT_CHANGE_FORM, 5.0f, 0.0f, 0);
        layer->ShowMergeButtons();
    }
    // Marks are numbered from 1, so slot 0 shows 1. RemoveItem has to use the same offset to clear
    // the right one.
    hub->GetItemLayer()->SetSelectMark(_item->m_itemUniqID, pos + 1, true);
    return putNum;
}

void CraftManager::RemoveItem(int _idx) {
    if (_idx > 1 || _idx < 0) {
        engine::Log::Info("合成数が配列数超えてるよ");
        return;
    }
    auto& slot = m_margeItems[static_cast<size_t>(_idx)];
    if (slot) {
        // The mark is found by the item's id, so it is cleared before the slot forgets that id.
        GameCommonManager::GetInstance()->GetItemLayer()->SetSelectMark(*slot, _idx + 1, false);
        slot.reset();
        // An empty slot never counts; the count follows the slots.
        putNum = std::max(putNum - 1, 0);
    }
    // Done even if the slot was already empty. The next PutItem that completes a pair builds a new
    // preview.
    m_preItemInfo.reset();
    m_isDiffHolySword = false;
    m_isMargeOK = false;
}

void CraftManager::ClearSlotsByCancel() {
    CraftLayer* layer = GameCommonManager::GetInstance()->GetCraftLayer();
    for (int i = 0; i < MAX_MARGE_NUM; ++i) {
        // For a slot the screen shows as filled, this already calls RemoveItem. The second call
        // then finds the slot empty and leaves the count alone.
        layer->OnClick_cancelPut(i);
        // The screen's cancel skips a slot it does not show as filled (merge-all, no screen).
        RemoveItem(i);
    }
}

// Empties the slots without RemoveItem's other work: select marks, the preview and the new-design
// flag stay as they are.
void CraftManager::ResetMargeItem() {
    m_margeItems = {};
    putNum = 0;
    m_isMargeOK = false;
}

void CraftManager::Dump() const {
    for (int i = 0; i < MAX_MARGE_NUM; ++i) {
        const Item* item = GetSlotItem(i);
        std::string line = std::string("[").append(std::to_string(i)).append("]");
        line.append(item ? item->m_name + " " + std::to_string(item->m_itemUniqID) : "null");
        engine::Log::Info(line);
    }
}
