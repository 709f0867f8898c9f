#pragma once
// The two-slot crafting: the recipe of two carried items, the preview of the result, the craft
// routine with its roulette, and merge-all. Slots refer to carried items by unique id; the carried
// records themselves belong to the item service.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/storage/SaveStore.h"
#include "game/core/records/Item.h"

class ItemUIInfo;

class CraftManager : public engine::Component {
public:
    static constexpr int MAX_MARGE_NUM = 2;
    static constexpr float TIME_ROULETTE = 0.14f;
    static constexpr const char* TEXT_HOLY_ONLY_STONE = "聖剣の強化は聖剣島の台座でのみ可能です";
    static constexpr const char* TEXT_ANCIENT_NOT_MAIN = "古代の剣はメインには設定できません";
    static constexpr const char* TEXT_CHANGE_FORM = "変化鉱石を混ぜる事で、剣の形を変えることができます";
    static constexpr const char* TEXT_ROULETTE_TUTORIAL = "レベルの数だけルーレットが打てます";
    static constexpr const char* FLAG_ROULETTE_TUTORIAL = "turtorial_roulette";
    static constexpr const char* TEXT_RES_ERROR =
        "リソース読み込みエラーが発生しました。大変申し訳ございません。";
    // The result card (CraftManagerResult.cpp).
    static constexpr const char* TEXT_HOLY_RATE = "聖剣化すると 一番高い能力値が 1.5倍になります";
    static constexpr const char* TEXT_RUST = "耐久度が0の為能力が下がります";
    static constexpr const char* TEXT_FREE_NAME = "今だけ自由に名前を付けられます";
    static constexpr const char* TUTORIAL_FIRE_PLACE = "Prefab/UI/Tutorial_firePlace";
    static constexpr const char* ORE_TEMPLATE = "Prefab/UI/OreImage";
    static constexpr const char* FADE_ORE = "ORE_FADE";
    static constexpr const char* FADE_COLOR_POINT = "COLOR_POINT_TEXT";
    // Card buttons and extra objects of the result card template.
    static constexpr int CARD_BUTTON_CLOSE = 3;
    static constexpr int CARD_BUTTON_LEGEND = 4;
    static constexpr int CARD_OBJ_LEGEND_BUTTON = 0;
    static constexpr int CARD_OBJ_STONE_BOARD = 1;
    static constexpr int CARD_OBJ_LEGEND_TEXT = 2;
    // Durability at or below this marks a worn copy of an ancient sword.
    static constexpr int ANCIENT_STRONG = -99;

    using PotentialStrDic = engine::OrderedDict<std::string, std::string>;

    // ---- Slots ----
    // The new slot count; the unchanged count on a refusal; -1 when both slots were full.
    int PutItem(const Item* _item);
    void RemoveItem(int _idx);
    void ResetMargeItem();
    // Both slots emptied as the craft screen's cancel buttons do, always through RemoveItem, so no
    // preview and no new-design flag outlive the pair (also without the screen, or for slots it
    // never showed).
    void ClearSlotsByCancel();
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
    const std::array<std::optional<uint32_t>, MAX_MARGE_NUM>& GetMargeItemList() const {
        return m_margeItems;
    }
    const Item::PotentialDic& GetMargeItemPotential() const { return m_margeItemPotentialChecked; }
    void Dump() const;

    // ---- Result card, colour bonus and legend (CraftManagerResult.cpp) ----
    // _target is the last craft's record (m_itemComp) or a carried sword; it is read before the first
    // wait only, later steps find it again.
    engine::Routine ShowCompCraftLayer(const Item* _target, std::optional<Item::PotentialDic> _addDic,
                                       std::optional<Item> _item1);
    engine::Routine KurukuruUp(Item* _item, ItemUIInfo* _card, std::optional<Item::PotentialDic> _addDic);
    // The colour bonus on gains: rate count x 0.1 + 1, each gain times the rate truncated; the
    // differences are what the item gains. Empty for a colour set that earns nothing.
    struct ColorBonus {
        float rate = 1.0f;
        Item::PotentialDic newGains;
        Item::PotentialDic differences;
        // Ore images that fly in: the colour count, never more than the potentials it raises.
        int oreNum = 0;
    };
    static ColorBonus CalcColorBonus(const std::optional<Item::ColorSet>& _color,
                                     const Item::PotentialDic& _gains);
    // "×" and the rate with one decimal.
    static std::string RateText(float _rate);
    // Per non-zero potential of _item in key order: "+" and the difference when above 0, then "\n".
    static std::string RaiseText(const Item& _item, const Item::PotentialDic& _differences);
    void OnClick_openWordCreateLayer();
    engine::Routine WaitSettedExplainText();
    void ShowExplainStoneBord(const std::string& _explain);
    void ShowExplainButton();
    // The craft screen's legend button: the card for the selected sword with the screens closed, then
    // the screens again.
    void ShowSelectedSwordCard(uint32_t _itemID);
    bool IsShowingCard() const { return m_cardRoutine.IsRunning(); }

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
    // The open result card; also written by the legend word game.
    engine::Ref<ItemUIInfo> m_nowPopupItemUIInfo;
    // The item the last craft made. While its card is open it shares item1's id with item1 (still in
    // the carried list), so the card's changes are kept here and written into the carried result once
    // the inputs are gone.
    std::optional<Item> m_itemComp;
    bool m_isWaiting = false;

private:
    engine::Routine StartExplainStoneBord(std::string _explain);
    engine::Routine SelectedSwordCardCol(uint32_t _itemID);
    // The sword on the open card: the craft's record, or the carried item by id.
    Item* CardItem();

    engine::RoutineHandle m_craftRoutine;
    engine::RoutineHandle m_cardRoutine;
    engine::RoutineHandle m_waitRoutine;
    engine::RoutineHandle m_stoneBoardRoutine;
    bool m_cardIsCrafted = false;
    uint32_t m_cardItemID = 0;
};
