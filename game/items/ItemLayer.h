#pragma once
// The item screen: the carried items as a grid of cards with a detail pane. It slides in together
// with the craft screen; tapping a card selects it, tapping the selected card again puts its item on
// the craft board. ShowMargeItemPopUp builds the result card the craft routine shows after a merge.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/records/Item.h"

class ItemUIInfo;

class ItemLayer : public engine::Component {
public:
    static constexpr const char* CARD_TEMPLATE = "Prefab/UI/ItemNode_new";
    static constexpr const char* RESULT_TEMPLATE = "Prefab/UI/ItemInfo_complete";
    static constexpr const char* TUTORIAL_ITEM = "Prefab/UI/Tutorial_item";
    static constexpr const char* TEXT_DOUBLE_TAP = "アイテムをダブルタップしてもセットできます";
    static constexpr float ROW_HEIGHT = 130.0f;
    static constexpr int CARDS_PER_ROW = 4;
    // Cards are named by their place in the grid, so taps can find them.
    static constexpr const char* CARD_NAME = "Card";

    void Open();
    void Close(bool _isCloseBlackBG);
    // Weapons first, each group in its order.
    void SortByWeapon();
    void SelectItem(ItemUIInfo* _card);
    void ShowItemDetail(Item& _item);
    void SetEquipWeaponMark();
    void SetTotalScoreUI();
    void FitScrollViewSize(int _itemNum);
    int GetItemNodeListCount() const { return static_cast<int>(m_itemNodeList.size()); }
    // The card whose item has _item's unique id, or none.
    ItemUIInfo* SearchItemCardObj(const Item& _item) const;
    // Select mark 1 (slot 0) or 2 (slot 1) on the card of that carried item, when it has one.
    void SetSelectMark(uint32_t _itemID, int _mark, bool _isShow);

    // The result card (ItemLayerPopup.cpp). Without _potentialText: the item's own potential texts, with
    // _addDic as additions. _defaltScale 0: the template's scale. None when the template is missing.
    static engine::GameObject*
    ShowMargeItemPopUp(const Item& _item, const std::optional<std::string>& _potentialText, bool _isQuestion,
                       bool _isFade, float _defaltScale, std::optional<glm::vec3> _position,
                       float _smallSizeRate, float _bigTime, const Item::PotentialDic* _addDic = nullptr);
    static void ShowMargeItemPopupButtons();

    bool m_isEnable = false;
    engine::Ref<engine::GameObject> m_itemNodeParent;
    engine::Ref<engine::ui::Text> m_explainText;
    engine::Ref<engine::ui::Text> m_potentialText;
    engine::Ref<engine::ui::Text> m_nameText;
    engine::Ref<engine::ui::Button> m_equipButton;
    engine::Ref<engine::GameObject> m_blackBGObj;
    engine::Ref<engine::GameObject> m_itemRecipeLayer;
    Item m_selectItem;
    std::vector<engine::Ref<engine::GameObject>> m_itemNodeList;

    // Which button of the last result card was pressed; cleared on every close.
    static std::array<bool, 2> m_is_btn_down;
    static std::array<engine::Ref<engine::ui::Button>, 2> m_margeOKNGbtns;
    static void ResetStatics();

private:
    ItemUIInfo* CardById(uint32_t _itemID) const;

    // The card whose item is m_selectItem; none while no card is selected.
    engine::Ref<ItemUIInfo> m_selectedCard;
};
