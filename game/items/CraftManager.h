#pragma once
// The two-slot crafting: the recipe of two carried items, the preview of the result, the craft
// routine with its roulette, and merge-all. Slots refer to carried items by unique id; the carried
// records themselves belong to the item service.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/storage/SaveStore.h"
#include "game/core/records/Item.h"

class CraftManager : public engine::Component {
public:
    static constexpr int MAX_MARGE_NUM = 2;
    static constexpr float TIME_ROULETTE = 0.14f;
    static constexpr const char* TEXT_HOLY_ONLY_STONE = "聖剣の強化は聖剣島の台座でのみ可能です";
    static constexpr const char* TEXT_ANCIENT_NOT_MAIN = "古代の剣はメインには設定できません";
    static constexpr const char* TEXT_CHANGE_FORM = "変化鉱石を混ぜる事で、剣の形を変えることができます";
    static constexpr const char* TEXT_ROULETTE_TUTORIAL = "レベルの数だけルーレットが打てます";
    static constexpr const char* FLAG_ROULETTE_TUTORIAL = "turtorial_roulette";
    static constexpr const char* TEXT_RES_ERROR = "リソース読み込みエラーが発生しました。大変申し訳ございません。";
    // Durability at or below this marks a worn copy of an ancient sword.
    static constexpr int ANCIENT_STRONG = -99;

    using PotentialStrDic = engine::OrderedDict<std::string, std::string>;

    // ---- Slots ----
    // The new slot count; the unchanged count on a refusal; -1 when both slots were full.
    int PutItem(const Item* _item);
    void RemoveItem(int _idx);
    void ResetMargeItem();
    // Whether the item may stand in that slot (holy swords only in holy-craft mode, ancient swords
    // never as the main item); shows the refusal notice when _notify.
    bool CanPutToSlot(const Item& _item, int _slot, bool _notify) const;

    // ---- Merging ----
    void MeargeItem(bool _isRoulette);
    void MeargeFixItem(const Item& _item1, const Item& _item2, bool _isRoulette);
    engine::Routine StartCraftItem(Item _item1, Item _item2, bool _isRoulette, bool _showUI);
    void MergAll();
    void MergeTwoItems(const Item* _item1, const Item* _item2);
    bool IsCrafting() const { return m_craftRoutine.IsRunning(); }

    // ---- Recipe and preview ----
    static bool GetMargeInfo(Item::TYPE_ITEM& _type, Item::TYPE_WEAPON& _weaponType, const Item& _item1,
                             const Item& _item2);
    // The preview of merging the two slot items; fills the preview potentials and their texts.
    Item GetMargeItemInfo(Item::PotentialDic& _potential);
    Item GetMargeItemInfo(const Item& _item1, const Item& _item2, Item::PotentialDic& _potential);
    // The colour set a merge of the two gives.
    static Item::ColorSet MergeColor(const Item& _item1, const Item& _item2);
    const Item* GetPreMargeItemInfo() const { return m_preItemInfo ? &*m_preItemInfo : nullptr; }

    // The carried item in a slot, or none.
    const Item* GetSlotItem(int _idx) const;
    const std::array<std::optional<uint32_t>, MAX_MARGE_NUM>& GetMargeItemList() const { return m_margeItems; }
    const Item::PotentialDic& GetMargeItemPotential() const { return m_margeItemPotentialChecked; }
    void Dump() const;

    // Result card and legend (later screens).
    engine::Routine ShowCompCraftLayer(uint32_t _targetID, std::optional<Item::PotentialDic> _addDic,
                                       std::optional<Item> _item1);
    void OnClick_openWordCreateLayer();
    void ShowExplainStoneBord(const std::string& _explain);
    void ShowExplainButton();

    // ---- State ----
    std::array<std::optional<uint32_t>, MAX_MARGE_NUM> m_margeItems{};
    int putNum = 0;
    Item::PotentialDic m_margeItemPotentialAll;
    Item::PotentialDic m_margeItemPotentialChecked;
    std::optional<Item> m_preItemInfo;
    bool m_isDiffHolySword = false;
    PotentialStrDic m_margePotentialStr;
    uint32_t m_margedItemId = 0;
    bool m_isMargeOK = false;
    // Id of the carried item the last craft made.
    std::optional<uint32_t> m_itemComp;
    bool m_isWaiting = false;

private:
    engine::RoutineHandle m_craftRoutine;
};
