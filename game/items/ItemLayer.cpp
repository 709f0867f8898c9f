/*
 * Runs the inventory screen: Open slides it in and builds the cards from the item list, Close
 * slides it out and destroys them. Each card holds a copy of its item, so a later change in the
 * inventory does not reach an existing card by itself. Taps go through SelectItem, where the first
 * tap on a card selects it and a further tap hands it to the craft board. Marks find their card by
 * item id, which works only while the cards exist.
 */
#include "game/items/ItemLayer.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RichText.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/ui/ColorMarkInfo.h"
#include "game/core/ui/FlgManager.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftLayer.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemManager.h"
#include "game/screens/ButtonManager.h"
#include "game/world/IslandManager.h"

// Static, so these outlive any single layer; ResetStatics empties them, and Close clears the
// button states too.
std::array<bool, 2> ItemLayer::m_is_btn_down{};
std::array<engine::Ref<engine::ui::Button>, 2> ItemLayer::m_margeOKNGbtns{};

void ItemLayer::ResetStatics() {
    m_is_btn_down = {};
    m_margeOKNGbtns = {};
}
ENGINE_RESET_STATICS([] { ItemLayer::ResetStatics(); });

namespace {
// A later slide or pop replaces the running one, so a close's deactivation never lands after an
// open, nor a shrink after a pop-in.
constexpr const char* SLIDE_TWEEN = "ItemLayer.slide";
constexpr const char* EQUIP_TWEEN = "ItemLayer.equip";
constexpr const char* EXPLAIN_TWEEN = "ItemLayer.explain";
constexpr float OFF_SCREEN_X = 1000.0f;
constexpr float DIM_ALPHA = 0.5f;

// Gives null for a destroyed object as well as for one without the component, so loops over the
// card list can skip both.
ItemUIInfo* CardOf(const engine::Ref<engine::GameObject>& _obj) {
    return _obj ? _obj->GetComponent<ItemUIInfo>() : nullptr;
}

void SetActive(engine::GameObject* _obj, bool _on) {
    if (_obj) _obj->SetActive(_on);
}

void PopIn(engine::GameObject* _obj, const char* _id) {
    if (!_obj) return;
    engine::Tweens::KillById(_id);
    GameUtility::Boyon(_obj, 0.2f, 1.1f, 0.9f, 0.0f, 0.9f).SetId(_id);
}

void ShrinkAway(engine::GameObject* _obj, const char* _id) {
    if (!_obj) return;
    engine::Tweens::KillById(_id);
    GameUtility::Shun(_obj, 0.1f, 0.7f, true).SetId(_id);
}
} // namespace

void ItemLayer::Open() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    for (engine::ui::Text* text : {m_explainText.Get(), m_potentialText.Get(), m_nameText.Get()})
        text->text.clear();
    if (FlgManager::InputFlg(TUTORIAL_ITEM)) {
        hub->GetButtonManager()->OnClickOpenItemTutorial();
    } else {
        GameUtility::ShowPopupNoneBtnAtConstPos(4, TEXT_DOUBLE_TAP, 3.0f, 0.2f, 0);
    }
    GameUtility::FadeOutInImage(m_blackBGObj.Get(), 0.2f, true, 0.0f, DIM_ALPHA);
    m_equipButton->gameObject()->SetActive(false);

    engine::Tweens::KillById(SLIDE_TWEEN);
    engine::Transform* t = transform();
    glm::vec3 at = t->localPosition();
    at.x = OFF_SCREEN_X;
    // Placed off screen before the object is activated, so the screen does not flash at its
    // resting position.
    t->SetLocalPosition(at);
    engine::DOLocalMoveX(t, 0.0f, 0.25f).SetEase(engine::Ease::Linear).SetId(SLIDE_TWEEN);
    gameObject()->SetActive(true);
    m_isEnable = true;

    auto tmpl = hub->m_resManager->GetResource<engine::Template>(CARD_TEMPLATE);
    // Without the template the screen stays open but empty, and none of the marks, the selection
    // or the button reset below take place.
    if (!tmpl) return;
    ItemManager* items = hub->m_itemManager.Get();
    // Has to precede the loop, because the cards are created in list order.
    SortByWeapon();
    for (const Item& item : items->GetHaveItemList()) {
        // These items stay in the inventory without a card, so a card's position need not match
        // the item's index in the list, and CardById finds nothing for them.
        if (item.m_itemType == Item::TYPE_ITEM::HOME_MEATS) continue;
        engine::GameObject* obj = engine::Instantiate(*tmpl, m_itemNodeParent->transform());
        ItemUIInfo* card = obj ? obj->GetComponent<ItemUIInfo>() : nullptr;
        if (!card) {
            engine::Log::Error(std::string(CARD_TEMPLATE) + " にカードがありません");
            if (obj) engine::Destroy(obj);
            return;
        }
        obj->name = CARD_NAME + std::to_string(m_itemNodeList.size());
        obj->transform()->SetLocalPosition(glm::vec3(0.0f));
        obj->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        obj->SetActive(true);
        card->m_item = item;
        GameUtility::UpdateItemTexAndName(obj, card->m_item, nullptr, nullptr, nullptr, false);
        if (card->m_colorMarkInfo) {
            const auto& colorSet = card->m_item.m_itemSpecialInfoOne;
            card->m_colorMarkInfo->ShowColorMark(colorSet ? static_cast<int>(colorSet->color) : 0,
                                                 colorSet ? colorSet->num : 0);
        }
        if (card->m_rareMark) card->m_rareMark->SetActive(card->m_item.m_rareItemIdx >= 0);
        // The listener holds Refs, so a tap delivered after the layer or the card is gone does
        // nothing.
        engine::Ref<ItemLayer> self = this;
        engine::Ref<ItemUIInfo> cardRef = card;
        if (auto* button = obj->GetComponentInChildren<engine::ui::Button>(true))
            button->onClick.AddListener([self, cardRef] {
                if (self && cardRef) self->SelectItem(cardRef.Get());
            });
        m_itemNodeList.emplace_back(obj);
    }
    SetEquipWeaponMark();
    SetTotalScoreUI();
    // The craft board may still hold items (a legend entry closes and reopens both screens).
    for (int i = 0; i < CraftManager::MAX_MARGE_NUM; ++i)
        if (const auto& slot = hub->m_craftManager->GetMargeItemList()[static_cast<size_t>(i)])
            SetSelectMark(*slot, i + 1, true);
    FitScrollViewSize(GetItemNodeListCount());

    if (!m_itemNodeList.empty()) {
        ItemUIInfo* first = CardOf(m_itemNodeList.front());
        ItemUIInfo* chosen = first;
        CraftManager* craft = hub->m_craftManager.Get();
        // The id of a merged item is used for one opening only. It is cleared even if no card
        // matches, in which case the first card is chosen, as it is without a merge.
        if (craft && craft->m_margedItemId != 0) {
            if (ItemUIInfo* merged = CardById(craft->m_margedItemId)) chosen = merged;
            craft->m_margedItemId = 0;
        }
        SelectItem(chosen);
    }
    hub->GetCraftLayer()->ResetButtons();
}

void ItemLayer::Close(bool _isCloseBlackBG) {
    // A close of a screen that is not up leaves the dimming as it is.
    if (_isCloseBlackBG && m_blackBGObj->activeSelf())
        GameUtility::FadeOutInImage(m_blackBGObj.Get(), 0.2f, false, 0.0f, DIM_ALPHA);
    m_is_btn_down = {};

    engine::Tweens::KillById(SLIDE_TWEEN);
    // Captured as a Ref, because the object could be destroyed before the slide ends.
    engine::Ref<engine::GameObject> self = gameObject();
    engine::DOLocalMoveX(transform(), OFF_SCREEN_X, 0.6f)
        .SetEase(engine::Ease::OutBack)
        .SetId(SLIDE_TWEEN)
        .OnComplete([self] {
            if (self) self->SetActive(false);
        });

    for (const auto& card : m_itemNodeList)
        if (card) {
            // Out of the grid and out of reach of taps at once; the object goes at the frame's end.
            card->SetActive(false);
            engine::Destroy(card.Get());
        }
    m_itemNodeList.clear();
    // Without a remembered card, the first SelectItem of the next opening counts as a selection
    // and not as a further tap, which would put the item on the craft board.
    m_selectedCard = nullptr;
    // Set at once, although the object stays active until the slide has finished.
    m_isEnable = false;
    engine::Resources::UnloadUnusedAssets();
}

// Reorders the inventory itself, not just the cards, so it also affects which of several items of
// equal level MergAll takes first.
void ItemLayer::SortByWeapon() {
    GameCommonManager::GetInstance()->m_itemManager->MoveHaveItemsFirst(
        [](const Item& _item) { return _item.m_itemType == Item::TYPE_ITEM::WEAPON; });
}

// Handles a tap and the automatic choice in Open. A tap on the selected card puts its item on the
// craft board; a tap on another moves the selection, shows the details and decides which of the
// equip and legend buttons appear.
void ItemLayer::SelectItem(ItemUIInfo* _card) {
    if (!_card) return;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (_card == m_selectedCard.Get()) {
        // Without a main camera the sound is played at the origin.
        engine::Camera* cam = engine::Camera::main();
        hub->m_audioManager->PlaySE(cam ? cam->transform()->position() : glm::vec3(0.0f),
                                    AudioManager::ID_SE::MENU_OK, 1.0f, 0.5f);
        hub->m_craftManager->PutItem(&m_selectItem);
        return;
    }
    for (const auto& obj : m_itemNodeList)
        if (ItemUIInfo* card = CardOf(obj)) SetActive(card->m_selectedMark.Get(), false);
    SetActive(_card->m_selectedMark.Get(), true);
    m_selectedCard = _card;
    // PutItem receives the address of this member copy, so the pointer does not depend on the card
    // object.
    m_selectItem = _card->m_item;
    ShowItemDetail(_card->m_item);

    const ItemManager* items = hub->m_itemManager.Get();
    const Item* equip = items->GetPlayerEquipItem();
    const bool holyMode = hub->m_islandManager->m_isHolyCraftMode;
    // The equip button is offered for a weapon that is not already worn, and not at all in holy
    // craft mode.
    const bool canEquip = m_selectItem.m_itemType == Item::TYPE_ITEM::WEAPON &&
                          !(equip && equip->m_itemUniqID == m_selectItem.m_itemUniqID) && !holyMode;
    if (canEquip)
        PopIn(m_equipButton->gameObject(), EQUIP_TWEEN);
    else
        ShrinkAway(m_equipButton->gameObject(), EQUIP_TWEEN);

    CraftLayer* craftLayer = hub->GetCraftLayer();
    // The legend is read from the inventory record, not from the card's copy, because
    // WaitSettedExplainText may have written one since the card was built.
    const Item* carried = items->SearchHaveItem(m_selectItem.m_itemUniqID);
    const bool canLegend = holyMode && carried && carried->m_itemType == Item::TYPE_ITEM::WEAPON &&
                           carried->m_holyResID > 0 && carried->m_swordExplainText.empty();
    if (canLegend)
        PopIn(craftLayer->m_explainButton.Get(), EXPLAIN_TWEEN);
    else
        ShrinkAway(craftLayer->m_explainButton.Get(), EXPLAIN_TWEEN);
}

// A holy sword shows its legend in place of the general explanation, and so an empty text if it
// has none.
void ItemLayer::ShowItemDetail(Item& _item) {
    const bool holy = _item.m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001;
    m_explainText->text = holy ? _item.m_swordExplainText : _item.m_explainText;
    m_potentialText->text = _item.GetPotentialText(true, true);
    // A holy sword's name can be typed by the player, so on a rich-text label it is escaped to
    // keep any tags in it from taking effect.
    m_nameText->text = m_nameText->richText ? engine::ui::EscapeRichText(_item.m_name) : _item.m_name;
}

// Compared by id, since the card holds a copy. With nothing equipped it returns without touching
// the marks.
void ItemLayer::SetEquipWeaponMark() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    const Item* equip = hub->m_itemManager->GetPlayerEquipItem();
    if (!equip) return;
    for (const auto& obj : m_itemNodeList)
        if (ItemUIInfo* card = CardOf(obj))
            SetActive(card->m_equipMark.Get(), card->m_item.m_itemUniqID == equip->m_itemUniqID);
}

void ItemLayer::SetTotalScoreUI() {
    for (const auto& obj : m_itemNodeList) {
        ItemUIInfo* card = CardOf(obj);
        if (!card || card->m_item.m_weaponType != Item::TYPE_WEAPON::SWORD_HOLY_001 ||
            !card->m_weaponTotalScore)
            continue;
        card->m_weaponTotalScore->text = std::to_string(card->m_item.GetTotalScore());
        SetActive(card->m_weaponTotalScore->gameObject()->ParentObject(), true);
    }
}

// The integer division plus one leaves room for at least one row, even with no items. One card
// less than CARDS_PER_ROW gives one row; exactly CARDS_PER_ROW gives two, the second one empty.
void ItemLayer::FitScrollViewSize(int _itemNum) {
    engine::RectTransform* content = m_itemNodeParent->rectTransform();
    content->sizeDelta.y = ROW_HEIGHT * static_cast<float>(std::max(_itemNum, 0) / CARDS_PER_ROW + 1);
}

ItemUIInfo* ItemLayer::SearchItemCardObj(const Item& _item) const {
    return CardById(_item.m_itemUniqID);
}

ItemUIInfo* ItemLayer::CardById(uint32_t _itemID) const {
    for (const auto& obj : m_itemNodeList)
        if (ItemUIInfo* card = CardOf(obj); card && card->m_item.m_itemUniqID == _itemID) return card;
    return nullptr;
}

// Marks count from 1, so Open passes the slot index plus one. Any value other than 1 addresses the
// second mark, and an id without a card is ignored.
void ItemLayer::SetSelectMark(uint32_t _itemID, int _mark, bool _isShow) {
    ItemUIInfo* card = CardById(_itemID);
    if (!card) return;
    SetActive((_mark == 1 ? card->m_selectMark1 : card->m_selectMark2).Get(), _isShow);
}
