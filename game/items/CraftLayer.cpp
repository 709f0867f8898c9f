/*
 * Slides the craft screen in and out and mirrors the two craft slots, the merge preview and its
 * potential rows. Button handlers pass the player's action to the craft manager, which calls back
 * into the Update and Show methods to redraw the cards. The screen keeps its own flags for the
 * slots it shows as filled, and cancelling a slot depends on them. References to the manager and
 * the item screen come from the hub, either at start or earlier, when a call arrives before the
 * screen has started.
 */
#include "game/items/CraftLayer.h"

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemManager.h"

namespace {
// The add and merge buttons pop in at 0.9 of their size, and shrink away to 0.7.
void PopIn(engine::GameObject* _button) {
    GameUtility::Boyon(_button, 0.2f, 1.1f, 0.9f, 0.0f, 0.9f);
}
void ShrinkAway(engine::GameObject* _button) {
    GameUtility::Shun(_button, 0.1f, 0.7f, true);
}
} // namespace

// Running this twice does no harm, as it only overwrites both references. Other methods test
// m_itemLayer alone to learn whether it has run, so the two have to be taken together.
void CraftLayer::TakeHubReferences() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    m_craftManager = hub->m_craftManager.Get();
    m_itemLayer = hub->GetItemLayer();
}

void CraftLayer::Start() {
    TakeHubReferences();
    engine::Ref<CraftLayer> self = this;
    for (const auto& toggle : m_toggle) {
        engine::Ref<engine::ui::Toggle> ref = toggle;
        // The listener outlives this loop, so it captures references and tests them when it fires:
        // the screen or the toggle may be gone by then.
        toggle->onValueChanged.AddListener([self, ref](bool _isOn) {
            if (self && ref) self->ToggleValueChanged(ref.Get(), _isOn);
        });
    }
}

void CraftLayer::OnClick_putItem() {
    // The selected card's item as the carried list holds it; none when nothing is selected.
    const Item* selected = GameCommonManager::GetInstance()->m_itemManager->SearchHaveItem(
        m_itemLayer->m_selectItem.m_itemUniqID);
    // PutItem accepts null and then leaves the slots as they are, so no selection needs no check
    // here. The sound plays whatever PutItem answers.
    m_craftManager->PutItem(selected);
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
}

void CraftLayer::OnClickMerge(bool _isRoulette) {
    m_craftManager->MeargeItem(_isRoulette);
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
}

void CraftLayer::OnClickMergeAll() {
    m_craftManager->MergAll();
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
}

void CraftLayer::OnClick_inputExplain() {
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    m_craftManager->ShowSelectedSwordCard(m_itemLayer->m_selectItem.m_itemUniqID);
}

void CraftLayer::Open() {
    for (const auto& toggle : m_toggle)
        toggle->SetIsOn(false);
    engine::Transform* t = transform();
    // Close tags its sequence with this same transform. Killing by target keeps a close still
    // under way from hiding the screen that is being reopened.
    engine::Tweens::KillByTarget(t);
    glm::vec3 p = t->localPosition();
    p.x = OFFSCREEN_X;
    t->SetLocalPosition(p);
    engine::DOLocalMoveX(t, 0.0f, OPEN_TIME).SetEase(engine::Ease::Linear);
    gameObject()->SetActive(true);
    m_isEnable = true;
}

// The screen counts as disabled at once, but its object stays active until the 0.6 second slide
// has ended. Cards and slots are emptied only then, so they do not go blank in view; without
// _isResetAll both keep their contents for the next opening.
void CraftLayer::Close(bool _isResetAll) {
    m_isEnable = false;
    engine::Transform* t = transform();
    engine::Tweens::KillByTarget(t);
    engine::Ref<CraftLayer> self = this;
    engine::Tweens::NewSequence()
        .Append(engine::DOLocalMoveX(t, OFFSCREEN_X, CLOSE_TIME).SetEase(engine::Ease::OutBack))
        .AppendCallback([self, _isResetAll] {
            if (!self) return;
            self->gameObject()->SetActive(false);
            if (!_isResetAll) return;
            self->ResetLayer();
            // Close can run before the hub references have been taken, hence the test.
            if (self->m_craftManager) self->m_craftManager->ResetMargeItem();
        })
        .SetTarget(t);
}

// Clears what the screen shows and its filled flags, not the manager's slot ids. Close therefore
// pairs it with ResetMargeItem; used alone, the two sides would disagree about which slots are
// filled.
void CraftLayer::ResetLayer() {
    for (int i = 0; i < SLOT_NUM; ++i) {
        GameUtility::ResetItemTexAndName(m_craftItemObj[static_cast<size_t>(i)].Get());
        m_isSettedItem[static_cast<size_t>(i)] = false;
    }
    GameUtility::ResetItemTexAndName(m_margeItemObj.Get());
    ResetPotentialText();
    ResetMargePotentialText();
    m_upexpText->SetActive(false);
}

void CraftLayer::ResetButtons() {
    // The item screen opens first and calls this before this screen, opened after it, has started.
    if (!m_itemLayer) TakeHubReferences();
    m_mergeRouletteButton->SetActive(false);
    m_mergeRandButton->SetActive(false);
    // With no cards in the item list there is nothing to put or explain, so both buttons go.
    if (m_itemLayer->GetItemNodeListCount() == 0) {
        m_addButton->SetActive(false);
        m_explainButton->SetActive(false);
    } else {
        PopIn(m_addButton.Get());
    }
}

void CraftLayer::OnClick_cancelPut(int _idx) {
    // The range test comes first because the flag lookup after it needs a valid index. A slot not
    // shown as filled returns here, without a sound or any change to the buttons.
    if (_idx < 0 || _idx >= SLOT_NUM || !m_isSettedItem[static_cast<size_t>(_idx)]) return;
    m_isSettedItem[static_cast<size_t>(_idx)] = false;
    GameUtility::ResetItemTexAndName(m_craftItemObj[static_cast<size_t>(_idx)].Get());
    // The preview depends on both items, so emptying either slot clears it and swaps the merge
    // buttons back for the add button.
    GameUtility::ResetItemTexAndName(m_margeItemObj.Get());
    m_upexpText->SetActive(false);
    m_craftManager->RemoveItem(_idx);
    ResetMargePotentialText();
    ShrinkAway(m_mergeRouletteButton.Get());
    ShrinkAway(m_mergeRandButton.Get());
    PopIn(m_addButton.Get());
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_CANCEL);
}

void CraftLayer::UpdateCraftTexture(int _idx) {
    // The craft service fills the slots before this screen has ever been shown (and started).
    if (!m_itemLayer) TakeHubReferences();
    const Item* item = m_craftManager->GetSlotItem(_idx);
    // This also covers a bad index: GetSlotItem answers null outside 0..1, so the array accesses
    // below are reached only with a valid one.
    if (!item) return;
    GameUtility::UpdateItemTexAndName(m_craftItemObj[static_cast<size_t>(_idx)].Get(), *item, nullptr,
                                      nullptr, nullptr, false);
    m_isSettedItem[static_cast<size_t>(_idx)] = true;
}

void CraftLayer::UpdatePotentialText(int _idx) {
    if (!m_itemLayer) TakeHubReferences();
    const Item* slot = m_craftManager->GetSlotItem(_idx);
    if (!slot) return;
    Item item = *slot;
    m_potentialText[static_cast<size_t>(_idx)]->text = item.GetPotentialText(true, false);
    m_levelText[static_cast<size_t>(_idx)]->text = "Lv." + std::to_string(item.m_level);
}

// PutItem passes its new-design flag as _isQuestion, which is set when the merge would draw a new
// holy sword design.
void CraftLayer::ShowMargeTextAndImage(const Item& _preview, bool _isQuestion) {
    GameUtility::UpdateItemTexAndName(m_margeItemObj.Get(), _preview, m_margeName.Get(),
                                      m_margeLevelText.Get(), m_margeImage.Get(), _isQuestion);
    m_upexpText->SetActive(true);
}

void CraftLayer::ShowMargePotentialText(const engine::OrderedDict<std::string, std::string>& _potentialStr) {
    // Rows the new pair does not fill must not keep an earlier pair's texts.
    ResetMargePotentialText();
    size_t row = 0;
    for (const auto& [key, text] : _potentialStr) {
        // Rows are filled in dictionary order, and potentials beyond the number of toggles are
        // left out. A key without a Japanese label shows as the key itself.
        if (row >= m_toggle.size()) break;
        engine::ui::Toggle* toggle = m_toggle[row++].Get();
        const std::string* label = Item::m_potentioalJapanese.Find(key);
        RowText(toggle, ROW_LABEL)->text = label ? *label : key;
        RowText(toggle, ROW_VALUE)->text = text;
    }
}

// Called once both slots are filled: nothing more can be added, so the add button gives way to the
// two merge buttons. OnClick_cancelPut reverses this.
void CraftLayer::ShowMergeButtons() {
    PopIn(m_mergeRouletteButton.Get());
    PopIn(m_mergeRandButton.Get());
    ShrinkAway(m_addButton.Get());
}

void CraftLayer::ResetMargePotentialText() {
    for (const auto& toggle : m_toggle) {
        RowText(toggle.Get(), ROW_LABEL)->text.clear();
        RowText(toggle.Get(), ROW_VALUE)->text.clear();
    }
}

void CraftLayer::ResetPotentialText() {
    for (int i = 0; i < SLOT_NUM; ++i) {
        m_potentialText[static_cast<size_t>(i)]->text.clear();
        m_levelText[static_cast<size_t>(i)]->text.clear();
    }
}

int CraftLayer::CheckToggleOnCnt() const {
    int count = 0;
    for (const auto& toggle : m_toggle)
        if (toggle->isOn()) ++count;
    return count;
}

// The indices count from 0 in ascending order and match the rows as ShowMargePotentialText filled
// them. With the first and third toggles on, the result is {0, 2}.
std::vector<int> CraftLayer::GetCheckedTogleIdx() const {
    std::vector<int> on;
    for (size_t i = 0; i < m_toggle.size(); ++i)
        if (m_toggle[i]->isOn()) on.push_back(static_cast<int>(i));
    return on;
}

void CraftLayer::ShowItemDetail(const Item& _item) {
    if (_item.m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001) {
        // A legend may come from the save file: shown as written, never read as tags.
        m_explainText->text = m_explainText->richText ? engine::ui::EscapeRichText(_item.m_swordExplainText)
                                                      : _item.m_swordExplainText;
        return;
    }
    engine::Log::Info("詳細表示" + _item.m_explainText);
    m_explainText->text = _item.m_explainText;
}

void CraftLayer::HideMergeAllButton() {
    m_mergeAllButton->SetActive(false);
}

// Limits the checked rows to the preview's level. The count includes the toggle just switched on:
// at level 3 a fourth one gives 4 > 3 and is switched off again. Without a preview the limit is 0,
// so no toggle stays on. The early return for false also ends any nested call raised by that
// switching off.
void CraftLayer::ToggleValueChanged(engine::ui::Toggle* _toggle, bool _isOn) {
    if (!_isOn) return;
    const Item* preview = m_craftManager->GetPreMargeItemInfo();
    const int limit = preview ? preview->m_level : 0;
    if (CheckToggleOnCnt() > limit) _toggle->SetIsOn(false);
}

// Null when the child is absent, yet the callers write through the result directly. Each potential
// toggle therefore needs children named "Label" and "Text_value", both carrying a Text.
engine::ui::Text* CraftLayer::RowText(engine::ui::Toggle* _toggle, const char* _name) {
    engine::GameObject* child = _toggle->gameObject()->Find(_name);
    return child ? child->GetComponent<engine::ui::Text>() : nullptr;
}
