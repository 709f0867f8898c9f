#pragma once
// The sword list: the saved holy swords, one card each, laid out on stone tablets, with a detail
// pane, hiding (deletion), the entry into the legend word game and a counter of collected designs.
// The tablets are the collection's capacity: five for everyone plus the wallet's.
//
// Opening, selection, the detail pane, deletion and the legend: WeaponListLayer.cpp; tablets, red
// marks, capacity and the video button: WeaponListLayerStones.cpp.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/Item.h"

class FuwaFuwaShun;
class ItemUIInfo;

class WeaponListLayer : public engine::Component {
public:
    static constexpr int NUM_DEFAULT_STONE_NUM = 5;
    static constexpr const char* CARD_TEMPLATE = "Prefab/UI/ItemNode_weapon";
    static constexpr const char* EMPTY_TEMPLATE = "Prefab/UI/ItemNode_none_sword";
    static constexpr const char* TEXT_DELETE = "武器情報を削除しますか？";
    static constexpr float ROW_HEIGHT = 130.0f;
    static constexpr int CARDS_PER_ROW = 4;
    // Nodes are named by kind and place, so taps can find them.
    static constexpr const char* CARD_NAME = "Card";
    static constexpr const char* TABLET_NAME = "Tablet";

    void ShowWeaponList(bool _openByGameOver);
    void DeleteAllNode();
    void SelectItem(ItemUIInfo* _card, int _selectNetSwordUniqID);
    void ShowItemDetail(Item& _item);
    void ClearItemDetail();
    void OnClick_deleteWeapon();
    void deleteWeapon();
    void OnClick_inputExplain();
    engine::Routine WaitSettedExplainText();
    void OpenStone(int _num, bool _isEffect);
    void RefreshRedStone();
    void CheckAndShowVideoButton();
    void CloseVideoButton();

    // Five tablets plus the wallet's (none while the wallet is not loaded).
    static int GetStoneCapacity();
    // Swords shown on the list now, counted in the registry itself (the shown subset is only as
    // fresh as the last load, and a run saves swords after it).
    static int CountShownSwords();
    // Designs among them.
    static int CountShownDesigns();
    // Rows of four nodes of 130 units, plus one row.
    static float ContentHeight(int _nodeNum) {
        return ROW_HEIGHT * static_cast<float>((_nodeNum < 0 ? 0 : _nodeNum) / CARDS_PER_ROW + 1);
    }
    // The card of the selected sword, or none.
    ItemUIInfo* SelectedCard() const;

    bool m_isInputExplain = false;
    bool m_isShowByGameOver = false;
    bool m_isOpen = false;
    bool m_isWaiting = false;

    engine::Ref<engine::GameObject> m_itemNodeParent;
    engine::Ref<engine::ui::Text> m_potentialText;
    engine::Ref<engine::ui::Text> m_levelText;
    engine::Ref<engine::ui::Text> m_nameText;
    engine::Ref<engine::ui::Image> m_weaponImage;
    engine::Ref<engine::GameObject> m_itemDetailObj;
    engine::Ref<ItemUIInfo> m_itemUIInfo;
    engine::Ref<engine::GameObject> m_explainPlate;
    engine::Ref<engine::GameObject> m_explainButton;
    engine::Ref<engine::ui::Text> m_percent_ue;
    engine::Ref<engine::ui::Text> m_percent_sita;
    engine::Ref<FuwaFuwaShun> m_videoRecommend;
    engine::Ref<engine::GameObject> m_videoButton;

    std::vector<engine::Ref<engine::GameObject>> m_itemNodeList;
    engine::Ref<engine::ui::Text> m_expText;
    engine::Ref<engine::GameObject> m_selectNode;
    int m_selectNetSwordUniqID = -1;

protected:
    void Start() override { m_isInputExplain = false; }

private:
    // _num empty tablets at the end, popping in with their glow when _isEffect.
    void AddEmptyTablets(int _num, bool _isEffect);
    void FitContentHeight();
    void SelectFirstCard();
    // After a deletion: the red marks by the new places and, while the run is over, empty tablets
    // so the list shows the whole capacity again.
    void RefreshAfterDelete();

    // The registry id of each node's sword, beside m_itemNodeList (-1 for an empty tablet).
    std::vector<int> m_nodeWeaponIDs;
    engine::RoutineHandle m_waitRoutine;
};
