#pragma once
// The craft screen beside the item screen: two slot cards, the preview card with its potential rows,
// the put, merge, merge-all and legend buttons. It forwards the player's actions to CraftManager and
// is updated by it.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/records/Item.h"

class CraftManager;
class ItemLayer;

class CraftLayer : public engine::Component {
public:
    static constexpr int SLOT_NUM = 2;
    static constexpr float OFFSCREEN_X = -1000.0f;
    static constexpr float OPEN_TIME = 0.25f;
    static constexpr float CLOSE_TIME = 0.6f;
    // The two texts of each potential row.
    static constexpr const char* ROW_LABEL = "Label";
    static constexpr const char* ROW_VALUE = "Text_value";

    // ---- Handlers bound to the screen's buttons ----
    void OnClick_putItem();
    void OnClick_cancelPut1() { OnClick_cancelPut(0); }
    void OnClick_cancelPut2() { OnClick_cancelPut(1); }
    void OnClickMerge(bool _isRoulette);
    void OnClickMergeAll();
    void OnClick_inputExplain();

    // ---- Called by the hub, the item screen and the crafting rules ----
    void Open();
    void Close(bool _isResetAll);
    void ResetLayer();
    void ResetButtons();
    void OnClick_cancelPut(int _idx);
    void UpdateCraftTexture(int _idx);
    void UpdatePotentialText(int _idx);
    void ShowMargeTextAndImage(const Item& _preview, bool _isQuestion);
    void ShowMargePotentialText(const engine::OrderedDict<std::string, std::string>& _potentialStr);
    void ShowMergeButtons();
    void ResetMargePotentialText();
    void ResetPotentialText();
    const std::array<bool, SLOT_NUM>& GetSettedPosList() const { return m_isSettedItem; }
    int CheckToggleOnCnt() const;
    std::vector<int> GetCheckedTogleIdx() const;
    void ShowItemDetail(const Item& _item);
    void HideMergeAllButton();

    bool m_isEnable = false;
    engine::Ref<engine::ui::Text> m_explainText;
    engine::Ref<CraftManager> m_craftManager;
    engine::Ref<ItemLayer> m_itemLayer;
    std::array<engine::Ref<engine::GameObject>, SLOT_NUM> m_craftItemObj{};
    std::array<engine::Ref<engine::ui::Text>, SLOT_NUM> m_potentialText{};
    std::array<engine::Ref<engine::ui::Text>, SLOT_NUM> m_levelText{};
    std::array<bool, SLOT_NUM> m_isSettedItem{};
    std::vector<engine::Ref<engine::ui::Toggle>> m_toggle;
    engine::Ref<engine::ui::Text> m_margeLevelText;
    engine::Ref<engine::ui::Image> m_margeImage;
    engine::Ref<engine::ui::Text> m_margeName;
    engine::Ref<engine::GameObject> m_margeItemObj;
    engine::Ref<engine::GameObject> m_explainButton;
    engine::Ref<engine::GameObject> m_upexpText;
    engine::Ref<engine::GameObject> m_mergeRouletteButton;
    engine::Ref<engine::GameObject> m_mergeRandButton;
    engine::Ref<engine::GameObject> m_mergeAllButton;
    engine::Ref<engine::GameObject> m_addButton;

protected:
    void Start() override;

private:
    void TakeHubReferences();
    void ToggleValueChanged(engine::ui::Toggle* _toggle, bool _isOn);
    static engine::ui::Text* RowText(engine::ui::Toggle* _toggle, const char* _name);
};
