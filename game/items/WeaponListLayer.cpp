/*
 * Builds the list of saved holy swords as cards, fills the detail pane for the selected one, and
 * writes deletions and new legends back to the registry. Opening lays out cards and empty tablets,
 * then selects the first card through the same method a tap uses. The selection is a node plus a
 * network id, and deletion and legend entry both work from that pair, so the two are set and
 * cleared together. The node list and the list of registry ids run in parallel: an index means the
 * same place in both.
 */
#include "game/items/WeaponListLayer.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/base/BaseLayer.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/WordCreateLayer.h"

namespace {
using Key = SaveLoad::WEAPON_STR_KEY;

void SetActive(engine::GameObject* _obj, bool _on) {
    if (_obj) _obj->SetActive(_on);
}

// Gives null for a node that is gone as well as for one without a card component, so callers need
// just one check.
ItemUIInfo* CardOf(const engine::Ref<engine::GameObject>& _obj) {
    return _obj ? _obj->GetComponent<ItemUIInfo>() : nullptr;
}

// The network id field of a registry sword; -1 when it has none.
int NetworkIDOf(int _weaponID) {
    const auto id = SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(_weaponID));
    return id ? *id : -1;
}

// A legend or a name is the player's own: shown as written, never read as tags.
void SetPlayerText(engine::ui::Text* _text, const std::string& _value) {
    if (_text) _text->text = _text->richText ? engine::ui::EscapeRichText(_value) : _value;
}

// The template's own local position and rotation are overwritten with zero and identity; its scale
// is kept. The object is named and placed before it is activated.
engine::GameObject* Place(const engine::Template& _tmpl, engine::Transform* _parent,
                          const std::string& _name) {
    engine::GameObject* obj = engine::Instantiate(_tmpl, _parent);
    if (!obj) return nullptr;
    obj->name = _name;
    obj->transform()->SetLocalPosition(glm::vec3(0.0f));
    obj->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    obj->SetActive(true);
    return obj;
}
} // namespace

// The number of places depends on the occasion. With capacity 5 and 7 shown swords, a game over
// lays out 7 cards and marks the last two, while the title stops after 5 cards. With 3 swords both
// give 3 cards and 2 empty tablets.
void WeaponListLayer::ShowWeaponList(bool _openByGameOver) {
    m_isShowByGameOver = _openByGameOver;
    m_isOpen = true;
    // Fetched before anything else because ClearItemDetail and SelectItem both write to this text.
    m_expText = m_itemUIInfo->m_objects[0]->GetComponent<engine::ui::Text>();
    auto tmpl = GameCommonManager::GetInstance()->m_resManager->GetResource<engine::Template>(CARD_TEMPLATE);
    if (!tmpl) return;
    // A list kept from an earlier opening is reselected only from the title: at a game over the
    // run may have saved swords and the wallet changed since, so the tablets are laid out anew.
    if (!m_itemNodeList.empty() && !_openByGameOver) {
        SelectFirstCard();
        return;
    }
    // Also drops the selection, which would otherwise point at a node of the old layout.
    DeleteAllNode();
    // Set again because DeleteAllNode has just cleared it.
    m_isOpen = true;
    ClearItemDetail();

    m_percent_ue->text = std::to_string(CountShownDesigns());
    m_percent_sita->text = std::to_string(GameCommonManager::NUM_HOLY_SWORD);
    const int capacity = GetStoneCapacity();
    const int shown = CountShownSwords();
    const int places = _openByGameOver && shown > capacity ? shown : capacity;

    int cards = 0;
    // Copied first: nothing here writes the registry, but a walk of the live one must not see it move.
    const engine::IntStringDict registry = SaveLoad::m_saveInfo_weaponList;
    for (const auto& [weaponID, str] : registry) {
        // Only cards laid out are counted, so hidden swords use up no place. At a game over there
        // is no cut-off, and swords beyond the capacity get a card too.
        if (!_openByGameOver && cards >= places) break;
        if (SaveLoad::GetWeaponInfo(str, Key::IS_SHOW_LIST) != "1") continue;
        engine::GameObject* obj =
            Place(*tmpl, m_itemNodeParent->transform(), CARD_NAME + std::to_string(cards));
        ItemUIInfo* card = obj ? obj->GetComponent<ItemUIInfo>() : nullptr;
        if (!card) {
            engine::Log::Error(std::string(CARD_TEMPLATE) + " にカードがありません");
            if (obj) engine::Destroy(obj);
            break;
        }
        card->m_item = SaveLoad::CreateItemInfo(SaveLoad::GetWeaponInfoStr(weaponID));
        GameUtility::UpdateItemTexAndName(obj, card->m_item, nullptr, nullptr, nullptr, false);
        if (card->m_weaponTotalScore) {
            card->m_weaponTotalScore->text = std::to_string(card->m_item.GetTotalScore());
            SetActive(card->m_weaponTotalScore->gameObject()->ParentObject(), true);
        }
        // Counted before the mark is decided, so the number here is one-based: with capacity 5 the
        // sixth card gives 6 > 5 and is marked. RefreshRedStone gets the same result from
        // zero-based places.
        ++cards;
        if (_openByGameOver && !card->m_objects.empty())
            SetActive(card->m_objects[0].Get(), cards > capacity);
        engine::Ref<WeaponListLayer> self = this;
        engine::Ref<ItemUIInfo> cardRef = card;
        const int id = weaponID;
        // The network id is read when tapped: a saved legend may have rewritten the entry.
        if (auto* button = obj->GetComponentInChildren<engine::ui::Button>(true))
            button->onClick.AddListener([self, cardRef, id] {
                if (self && cardRef) self->SelectItem(cardRef.Get(), NetworkIDOf(id));
            });
        // Both lists grow together; SelectFirstCard and deleteWeapon rely on equal indexes.
        m_itemNodeList.emplace_back(obj);
        m_nodeWeaponIDs.push_back(weaponID);
    }

    // Has to come before SelectFirstCard, since selecting a sword that already has a legend hides
    // the button again.
    SetActive(m_explainPlate.Get(), cards > 0);
    SetActive(m_explainButton.Get(), cards > 0);
    // Tablets added without the effect leave the content height alone, so it is fitted afterwards,
    // once the cards and tablets are all in the list.
    if (places > cards) AddEmptyTablets(places - cards, false);
    FitContentHeight();
    SelectFirstCard();
    CheckAndShowVideoButton();
}

void WeaponListLayer::SelectFirstCard() {
    ItemUIInfo* first = m_itemNodeList.empty() ? nullptr : CardOf(m_itemNodeList.front());
    if (!first || !first->m_selectedMark) return;
    // The sword the first card shows, by its own entry: the registry's first may be hidden.
    const int weaponID = m_nodeWeaponIDs.front();
    // An empty tablet carries -1 and is refused here, as is an entry with no network id; the
    // detail pane then stays as it was.
    if (weaponID < 1 || SaveLoad::GetWeaponInfo(weaponID, Key::NETWORK_SWORD_UNIQ_ID).empty()) return;
    SelectItem(first, NetworkIDOf(weaponID));
}

void WeaponListLayer::DeleteAllNode() {
    for (const auto& node : m_itemNodeList)
        if (node) engine::Destroy(node.Get());
    m_itemNodeList.clear();
    m_nodeWeaponIDs.clear();
    m_selectNode = nullptr;
    m_selectNetSwordUniqID = -1;
    m_isOpen = false;
}

ItemUIInfo* WeaponListLayer::SelectedCard() const {
    return m_selectNode ? CardOf(m_selectNode) : nullptr;
}

// Used for taps and for the automatic first selection, so the sound plays in both cases.
void WeaponListLayer::SelectItem(ItemUIInfo* _card, int _selectNetSwordUniqID) {
    if (!_card) return;
    // Cleared first because ShowItemDetail returns early for a sword without a legend and would
    // leave the previous sword's text standing.
    m_expText->text.clear();
    for (const auto& node : m_itemNodeList)
        if (ItemUIInfo* card = CardOf(node)) SetActive(card->m_selectedMark.Get(), false);
    SetActive(_card->m_selectedMark.Get(), true);
    ShowItemDetail(_card->m_item);
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    m_selectNode = _card->gameObject();
    m_selectNetSwordUniqID = _selectNetSwordUniqID;
}

// Labels and values go into two separate texts, one entry per line, so that they line up side by
// side. The item is taken by reference and is the card's own, not a copy.
void WeaponListLayer::ShowItemDetail(Item& _item) {
    GameUtility::UpdateItemTexAndName(m_itemDetailObj.Get(), _item, m_nameText.Get(), m_levelText.Get(),
                                      m_weaponImage.Get(), false);
    std::vector<std::string> labels;
    std::vector<std::string> values;
    SaveLoad::SplitSaveWeaponPotentialStr(_item.m_potentialTextBySave, labels, values);
    std::string text;
    for (const std::string& label : labels)
        text += label + "\n";
    m_potentialText->text = text;
    engine::ui::Text* valueText = m_itemUIInfo->m_potentialTextValue.Get();
    valueText->gameObject()->SetActive(true);
    valueText->text = GameUtility::CreateBRstrByList(values);
    _item.CheckHoly();
    SetActive(m_itemUIInfo->m_holyTitleMark.Get(), true);
    SetActive(m_itemUIInfo->m_particle.Get(), true);
    engine::ui::Text* score = m_itemUIInfo->m_weaponTotalScore.Get();
    score->text = std::to_string(_item.GetTotalScore());
    SetActive(score->gameObject()->ParentObject(), true);
    // The legend button is offered only while the sword has no legend; once one exists, its text
    // is shown instead.
    if (_item.m_swordExplainText.empty()) {
        SetActive(m_explainButton.Get(), true);
        return;
    }
    SetActive(m_explainButton.Get(), false);
    // Line breaks are removed from a copy, so the item keeps its legend as stored.
    std::string legend = _item.m_swordExplainText;
    std::erase(legend, '\n');
    SetPlayerText(m_expText.Get(), legend);
}

// Empties the pane and forgets the selection; until another card is selected, a tap on delete does
// nothing.
void WeaponListLayer::ClearItemDetail() {
    m_weaponImage->gameObject()->SetActive(false);
    for (engine::ui::Text* text : {m_levelText.Get(), m_nameText.Get(), m_potentialText.Get()})
        text->text.clear();
    engine::ui::Text* values = m_itemUIInfo->m_potentialTextValue.Get();
    values->text.clear();
    values->gameObject()->SetActive(false);
    SetActive(m_itemUIInfo->m_holyTitleMark.Get(), false);
    SetActive(m_itemUIInfo->m_particle.Get(), false);
    SetActive(m_itemUIInfo->m_weaponTotalScore->gameObject()->ParentObject(), false);
    SetActive(m_explainButton.Get(), false);
    m_expText->text.clear();
    m_selectNode = nullptr;
    m_selectNetSwordUniqID = -1;
}

void WeaponListLayer::OnClick_deleteWeapon() {
    if (!m_selectNode) return;
    engine::Ref<WeaponListLayer> self = this;
    // The popup's answer comes later, so the layer is held by a reference that is checked then,
    // and deleteWeapon looks up the selected card afresh.
    GameUtility::ShowPopup(
        TEXT_DELETE, "",
        [self] {
            if (self) self->deleteWeapon();
        },
        nullptr);
}

void WeaponListLayer::deleteWeapon() {
    int weaponID = -1;
    ItemUIInfo* card = SelectedCard();
    // The lookup only confirms that the registry has an entry for the selected sword; the id it
    // finds is not used further, as the save below goes by the network id.
    if (!card || !SaveLoad::SearchWeaponIDbyNetUniqID(weaponID, m_selectNetSwordUniqID)) {
        engine::Log::Warn("error: 選択中の武器IDが見つからなかった");
        return;
    }
    SaveLoad::SaveWeaponInfo(card->m_item, 0, std::to_string(m_selectNetSwordUniqID));
    engine::GameObject* node = card->gameObject();
    // The node leaves the list at once, though it is still shrinking on screen, so that
    // RefreshAfterDelete counts places without it. Both lists lose the same index; otherwise later
    // cards would be paired with another sword's id.
    for (size_t i = 0; i < m_itemNodeList.size(); ++i)
        if (m_itemNodeList[i].Get() == node) {
            m_itemNodeList.erase(m_itemNodeList.begin() + static_cast<std::ptrdiff_t>(i));
            m_nodeWeaponIDs.erase(m_nodeWeaponIDs.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    GameUtility::Shun(node, 0.2f, 0.0f, false);
    engine::Ref<WeaponListLayer> self = this;
    // Waits as long as the 0.2 s shrink before the places are refilled.
    engine::Tweens::NewSequence().AppendInterval(0.2f).AppendCallback([self] {
        if (self) self->RefreshAfterDelete();
    });
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_CANCEL);
    // Comes last because it resets the network id that the save above needs.
    ClearItemDetail();
}

void WeaponListLayer::OnClick_inputExplain() {
    ItemUIInfo* plate = m_explainPlate->GetComponent<ItemUIInfo>();
    plate->OpenWordCreateLayer(plate);
    // One waiting routine at a time: a second tap while it runs opens the word layer but starts no
    // second waiter, which would save the legend twice.
    if (!m_isWaiting) m_waitRoutine = StartCoroutine(WaitSettedExplainText());
}

// Waits until the word layer leaves the states NONE and SHOW. Only DONE stores a legend; any other
// end leaves the sword unchanged. Each exit clears m_isWaiting, without which later taps would
// never start a waiter again.
engine::Routine WeaponListLayer::WaitSettedExplainText() {
    m_isWaiting = true;
    engine::Ref<WordCreateLayer> words = GameCommonManager::GetInstance()->m_wordCreateLayer.Get();
    while (words->m_state == BaseLayer::STATE_LAYER::SHOW || words->m_state == BaseLayer::STATE_LAYER::NONE)
        co_await engine::NextFrame();
    if (words->m_state != BaseLayer::STATE_LAYER::DONE) {
        m_isWaiting = false;
        co_return;
    }
    SetActive(m_explainButton.Get(), false);
    // Read after the wait, so the legend goes to the card selected at that moment.
    ItemUIInfo* card = SelectedCard();
    if (!card) {
        engine::Log::Warn("伝承を刻む聖剣が選ばれていません");
        m_isWaiting = false;
        co_return;
    }
    card->m_item.m_swordExplainText = words->compTextSb;
    const int weaponID = SaveLoad::SaveWeaponInfoByNetUniqID(card->m_item, m_selectNetSwordUniqID, true);
    // The selection follows the entry as it is now, so a deletion or a second legend finds it.
    if (weaponID > 0) m_selectNetSwordUniqID = NetworkIDOf(weaponID);
    m_isWaiting = false;
    m_isInputExplain = true;
}
