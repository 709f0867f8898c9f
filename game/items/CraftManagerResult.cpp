// The result card of a craft: the new item with its gains and marks, the renaming of a new holy sword,
// the colour bonus with its ore images, and the legend controls on the card.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/records/Weapon.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/ui/FlgManager.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemManager.h"
#include "game/items/WordCreateLayer.h"
#include "game/world/IslandManager.h"

namespace {
// Gives null for an index past the end as well as for an empty entry, so a card template with
// fewer objects is tolerated by callers that test the result. The card itself must not be null.
engine::GameObject* CardObject(const ItemUIInfo* _card, size_t _idx) {
    return _idx < _card->m_objects.size() ? _card->m_objects[_idx].Get() : nullptr;
}

engine::ui::Button* CardButton(const ItemUIInfo* _card, size_t _idx) {
    return _idx < _card->m_buttons.size() ? _card->m_buttons[_idx].Get() : nullptr;
}

void SetActive(engine::GameObject* _obj, bool _on) {
    if (_obj) _obj->SetActive(_on);
}

// Alpha of a canvas group from 1 to 0 over _time under a fade id, so a later bonus replaces it.
void FadeOutGroup(engine::GameObject* _obj, float _time, const char* _id) {
    // Done before the group is looked up, so the earlier fade stops even if the new object has no
    // canvas group.
    engine::Tweens::KillById(_id);
    engine::ui::CanvasGroup* group = _obj ? _obj->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    if (!group) return;
    engine::Ref<engine::ui::CanvasGroup> ref = group;
    group->alpha = 1.0f;
    // The getter and setter go through a Ref: if the card is destroyed during the fade, the tween
    // reads 0 and writes nothing.
    engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                       [ref](float _a) {
                           if (ref) ref->alpha = _a;
                       },
                       0.0f, _time)
        .SetEase(engine::Ease::Linear)
        .SetId(_id)
        .SetTarget(group);
}
} // namespace

// Finds the record behind the open card. A fresh craft lives in m_itemComp; a sword picked from
// the inventory is looked up by id on each call, because the list can change while the card is
// open. The result can be null, so callers test it, and it should not be kept across a wait.
Item* CraftManager::CardItem() {
    if (m_cardIsCrafted) return m_itemComp ? &*m_itemComp : nullptr;
    return GameCommonManager::GetInstance()->m_itemManager->SearchHaveItem(m_cardItemID);
}

// Shows a card and waits until it is closed. StartCraftItem passes the gains and the main item;
// SelectedSwordCardCol passes neither, which turns the colour bonus off. Past the null check, each
// way out clears the slots and the craft state.
engine::Routine CraftManager::ShowCompCraftLayer(const Item* _target,
                                                 std::optional<Item::PotentialDic> _addDic,
                                                 std::optional<Item> _item1) {
    if (!_target) co_return;
    // Decided by address, not by id: a caller showing a craft must pass the item inside m_itemComp
    // itself. Both members have to be set before the first CardItem call below.
    m_cardIsCrafted = m_itemComp && _target == &*m_itemComp;
    m_cardItemID = _target->m_itemUniqID;
    // The card works on its own copy, because the target is const and may be a list record that
    // does not outlast the waits. Only the save index found by CheckHoly is written back to the
    // real record.
    Item target = *_target;
    target.CheckHoly();
    if (Item* item = CardItem()) item->m_holySaveIdx = target.m_holySaveIdx;
    const int holyIdx = target.CheckHolyIdxWithoutZero(false);

    engine::GameObject* cardObj =
        ItemLayer::ShowMargeItemPopUp(target, std::nullopt, false, holyIdx >= 0, 0.0f, std::nullopt, 0.1f,
                                      0.3f, _addDic ? &*_addDic : nullptr);
    ItemUIInfo* card = cardObj ? cardObj->GetComponent<ItemUIInfo>() : nullptr;
    if (!card) {
        // Nothing to show the result on: the craft goes on without its card (and its colour bonus).
        ClearSlotsByCancel();
        ResetMargeItem();
        co_return;
    }
    engine::Ref<ItemUIInfo> cardRef = card;
    SetActive(card->m_particle.Get(), true);
    engine::Ref<CraftManager> self = this;
    // The listener holds a Ref to the manager, as the button could still be pressed after the
    // manager is gone.
    if (engine::ui::Button* legend = CardButton(card, CARD_BUTTON_LEGEND))
        legend->onClick.AddListener([self] {
            if (self) self->OnClick_openWordCreateLayer();
        });
    // The legend button, the stone board and ShowExplainButton find the card through this member
    // and do nothing while it is empty.
    m_nowPopupItemUIInfo = card;
    if (card->m_weaponTotalScore) {
        card->m_weaponTotalScore->text = std::to_string(target.GetTotalScore());
        SetActive(card->m_weaponTotalScore->gameObject()->ParentObject(), true);
    }

    const bool isHoly = target.m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001;
    if (isHoly) {
        SetActive(card->m_editNameButton.Get(), true);
        SetActive(card->m_setNameRandomButton.Get(), true);
        // A holy sword with a strength above 0 gets the rate mark; one without gets rust marks
        // according to how many of its potentials are not zero.
        if (target.pote_strong() > 0.0f) {
            card->ActiveHolyRateMark(holyIdx);
            SetActive(card->m_holyTitleMark.Get(), true);
            GameUtility::ShowPopupNoneBtnAtConstPos(9, TEXT_HOLY_RATE, 4.0f, 1.0f, 0);
        } else {
            card->ActiveAllRustRateMark(target.CountNoneZeroPotential());
            SetActive(card->m_rustTitleMark.Get(), true);
            GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_RUST, 5.0f, 1.0f, 1);
        }
        GameUtility::ShowPopupNoneBtnAtConstPos(6, TEXT_FREE_NAME, 4.0f, 0.0f, 0);
        AudioManager::PlayScreenSE(AudioManager::ID_SE::HOLY);
        if (card->m_image)
            EffectManager::PlayEffectNew(card->m_image->gameObject(), EffectManager::PARTICLE::HOLY_LIGHT,
                                         std::nullopt, std::nullopt, true, glm::vec3(0.6f), 5.5f);
        // The registry is counted before this routine saves the sword on closing, so a fresh
        // design is not yet counted through its own entry.
        if (m_isDiffHolySword && SaveLoad::SearchWeaponResIDNum(target.m_holyResID) < 1 && card->m_newMark)
            GameUtility::Boyon(card->m_newMark.Get(), 0.2f, 1.2f, 1.0f, 1.0f);
        const bool holyMode = GameCommonManager::GetInstance()->m_islandManager->m_isHolyCraftMode;
        // A design change makes the legend button appear even if a legend was carried over.
        // Without a main item, as for a sword picked from the inventory, only a missing legend
        // counts.
        const bool otherDesign = _item1 && _item1->m_holyResID != target.m_holyResID;
        if ((target.m_swordExplainText.empty() || otherDesign) && holyMode)
            if (engine::GameObject* legend = CardObject(card, CARD_OBJ_LEGEND_BUTTON))
                GameUtility::Boyon(legend, 0.2f, 1.1f, 1.0f, 0.0f, 1.0f);
    } else {
        AudioManager::PlayScreenSE(AudioManager::ID_SE::ITEM_GET);
    }

    // For a card without gains this returns at once. Otherwise it takes several frames in which
    // the card may be destroyed, hence the check of cardRef before the raw pointer is used again.
    co_await KurukuruUp(m_itemComp ? &*m_itemComp : nullptr, card, _addDic);
    if (!cardRef) {
        ClearSlotsByCancel();
        ResetMargeItem();
        co_return;
    }

    if (target.m_itemType == Item::TYPE_ITEM::FIRE_PLACE && FlgManager::InputFlg(TUTORIAL_FIRE_PLACE))
        GameUtility::ShowPopupByName(
            TUTORIAL_FIRE_PLACE, "hoge", "",
            [] { AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_CANCEL); }, nullptr, glm::vec3(0.0f),
            static_cast<int>(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_2000));

    // Shared with the listener, which may outlive this routine on the button.
    auto pressed = std::make_shared<bool>(false);
    // Listened to only after the colour bonus has finished, so a press during the animation does
    // not count. A card without a close button falls straight through the loop below instead of
    // waiting forever.
    engine::Ref<engine::ui::Button> close = CardButton(card, CARD_BUTTON_CLOSE);
    if (close) {
        close->gameObject()->SetActive(true);
        close->onClick.AddListener([pressed] { *pressed = true; });
    }
    while (!*pressed && cardRef && close)
        co_await engine::NextFrame();

    // Looked up again after the wait. For a picked sword this is the inventory record itself; for
    // a craft it is m_itemComp, which StartCraftItem copies into the list afterwards.
    if (isHoly)
        if (Item* sword = CardItem()) {
            // As shown: a rich-text label holds the name escaped.
            if (cardRef && cardRef->m_itemNameText) sword->m_name = cardRef->m_itemNameText->ShownText();
            SaveLoad::SaveWeaponInfo(*sword, 1, "");
        }
    if (cardRef) {
        SetActive(cardRef->m_particle.Get(), false);
        GameUtility::Shun(cardRef->gameObject(), 0.2f, 0.0f, false);
    }
    ClearSlotsByCancel();
    ResetMargeItem();
}

// Scales the gains by the item's colour count, 0.1 per count on top of 1. A count of 5 with gains
// of 5 and 1 gives a rate of 1.5, two ores, new gains of 7 and 1 and differences of 2 and 0, as
// long as the limit is not reached; fractions are cut off. A missing colour or a count below 1
// returns the default bonus.
CraftManager::ColorBonus CraftManager::CalcColorBonus(const std::optional<Item::ColorSet>& _color,
                                                      const Item::PotentialDic& _gains) {
    ColorBonus bonus;
    if (!_color || _color->num < 1 || _color->color == Weapon::COLOR::NONE) return bonus;
    bonus.rate = static_cast<float>(_color->num) * 0.1f + 1.0f;
    // One ore per potential it raises: the count alone could ask for thousands.
    bonus.oreNum = std::min(_color->num, static_cast<int>(_gains.Size()));
    for (const auto& [key, gain] : _gains) {
        // Clamped before the conversion: a huge colour count must not overflow the value.
        const float raised =
            std::min(static_cast<float>(gain) * bonus.rate, static_cast<float>(Item::POTENTIAL_LIMIT));
        const int newGain = static_cast<int>(raised);
        bonus.newGains.Set(key, newGain);
        bonus.differences.Set(key, newGain - gain);
    }
    return bonus;
}

// One decimal place, so 1.5 becomes "×1.5". The buffer size passed to snprintf bounds the write.
std::string CraftManager::RateText(float _rate) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "×%.1f", static_cast<double>(_rate));
    return buf;
}

// Builds one line for each potential that is not zero. An unraised one still adds an empty line,
// so later entries keep their row: values 7, 0, 3 with differences 2 and 0 for the first and last
// give "+2" and then a blank line.
std::string CraftManager::RaiseText(const Item& _item, const Item::PotentialDic& _differences) {
    std::string text;
    for (const auto& [key, value] : _item.GetPotentialDic()) {
        if (value == 0) continue;
        const int* diff = _differences.Find(key);
        if (diff && *diff > 0) text.append("+").append(std::to_string(*diff));
        text += "\n";
    }
    return text;
}

// Applies the colour bonus to the item with flying ore images. The item is raised even if the card
// vanishes meanwhile; only the texts are then skipped. The caller must keep _item alive until the
// routine ends.
engine::Routine CraftManager::KurukuruUp(Item* _item, ItemUIInfo* _card,
                                         std::optional<Item::PotentialDic> _addDic) {
    if (!_addDic || !_item) co_return;
    const ColorBonus bonus = CalcColorBonus(_item->m_itemSpecialInfoOne, *_addDic);
    // The dereference of the colour set below relies on this exit: a count of 1 or more is
    // computed only after CalcColorBonus has found a colour set.
    if (bonus.oreNum < 1) co_return;
    engine::Ref<ItemUIInfo> card = _card;

    GameCommonManager* hub = GameCommonManager::GetInstance();
    ResourceManager* resources = hub->m_resManager.Get();
    const auto color = static_cast<size_t>(_item->m_itemSpecialInfoOne->color);
    auto texture = resources->GetResource<engine::Texture>(Weapon::COLOR_TEXTURE[color]);
    auto ore = resources->GetResource<engine::Template>(ORE_TEMPLATE);
    co_await engine::Wait(0.3f);

    std::vector<engine::Ref<engine::GameObject>> images;
    engine::Transform* canvas = hub->m_mainCanvas->transform();
    if (!ore) engine::Log::Warn("鉱石の絵のテンプレートがありません " + std::string(ORE_TEMPLATE));
    // A missing template costs only the images: the wait and the raise below still happen.
    for (int j = 0; ore && j < bonus.oreNum; ++j) {
        engine::GameObject* obj = engine::Instantiate(*ore, canvas);
        engine::Transform* t = obj->transform();
        t->SetLocalPosition(glm::vec3(static_cast<float>(engine::Random::Range(-200, 200)), -200.0f, 0.0f));
        t->SetLocalScale(glm::vec3(1.0f));
        t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (auto* image = obj->GetComponent<engine::ui::Image>()) GameUtility::ChangeTexture(image, texture);
        // Each ore starts 0.2 seconds after the one before, so the first leaves at once and the
        // fourth after 0.6 seconds. It moves to the centre and shrinks at the same time.
        engine::Tweens::NewSequence()
            .AppendInterval(0.2f * static_cast<float>(j))
            .AppendCallback([] { AudioManager::PlayScreenSE(AudioManager::ID_SE::BUSYUN); })
            .Append(engine::DOLocalMove(t, glm::vec3(0.0f), 0.5f))
            .Join(engine::DOScale(t, 0.0f, 0.5f))
            .SetTarget(t);
        images.emplace_back(obj);
    }
    co_await engine::Wait(0.2f * static_cast<float>(bonus.oreNum));
    for (const auto& image : images)
        if (image) engine::Destroy(image.Get());

    // The item already contains the plain gains, so only the differences are added. A value of 10
    // that gained 5 stands at 15; if the bonus turns that gain into 7, the difference of 2 makes
    // it 17.
    _item->RaiseAllPotentialsVal(bonus.differences);
    const bool raised = std::any_of(bonus.differences.begin(), bonus.differences.end(),
                                    [](const auto& _entry) { return _entry.second > 0; });
    // Small gains can lose their whole bonus to the cut fraction. With nothing raised, no sound or
    // text announces a bonus.
    if (!raised || !card) co_return;

    AudioManager::PlayScreenSE(AudioManager::ID_SE::CURE);
    if (engine::GameObject* group = card->m_oreScoreUpRateTextList.Get()) {
        const engine::Color yellow(Weapon::COLOR_TEXT[static_cast<size_t>(Weapon::COLOR::YELLOW)], 1.0f);
        std::vector<engine::ui::Text*> texts = group->GetComponentsInChildren<engine::ui::Text>(true);
        if (!texts.empty()) texts.front()->text = RateText(bonus.rate);
        for (engine::ui::Text* text : texts)
            text->color = yellow;
        group->SetActive(true);
        FadeOutGroup(group, 2.0f, FADE_ORE);
    }
    if (card->m_weaponTotalScore) card->m_weaponTotalScore->text = std::to_string(_item->GetTotalScore());
    Item shown = *_item;
    if (card->m_potentialText) card->m_potentialText->text = shown.GetPotentialTextOnlyStr(true);
    if (card->m_potentialTextValue)
        card->m_potentialTextValue->text = shown.GetPotentialTextOnlyValue(true, false, &bonus.newGains);
    if (engine::ui::Text* raise = card->m_colorRaiseText.Get()) {
        raise->text = RaiseText(*_item, bonus.differences);
        raise->gameObject()->SetActive(true);
        FadeOutGroup(raise->gameObject(), 2.0f, FADE_COLOR_POINT);
    }
}

// The layer is opened first, since the routine reads its state as soon as it starts. The flag
// keeps a second press from starting another waiter, which would store the same legend twice.
void CraftManager::OnClick_openWordCreateLayer() {
    ItemUIInfo* card = m_nowPopupItemUIInfo.Get();
    if (!card) return;
    card->OpenWordCreateLayer(card);
    if (!m_isWaiting) m_waitRoutine = StartCoroutine(WaitSettedExplainText());
}

// Polls the word layer once per frame until it is cancelled or done. Both outcomes leave by break,
// so the flag is cleared; a return inside the loop would keep OnClick_openWordCreateLayer from
// ever starting a new wait.
engine::Routine CraftManager::WaitSettedExplainText() {
    m_isWaiting = true;
    while (true) {
        GameCommonManager* hub = GameCommonManager::GetInstance();
        WordCreateLayer* words = hub->m_wordCreateLayer.Get();
        const auto state = words->m_state;
        if (state == BaseLayer::STATE_LAYER::CANCEL) break;
        if (state == BaseLayer::STATE_LAYER::DONE) {
            const std::string legend = words->compTextSb;
            if (Item* sword = CardItem()) {
                sword->m_swordExplainText = legend;
                // A name given on the card goes into the registry with the legend, not only at OK.
                ItemUIInfo* card = words->TargetCard();
                if (card && card->m_itemNameText && sword->m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001)
                    sword->m_name = card->m_itemNameText->ShownText();
                if (Item* carried = hub->m_itemManager->SearchHaveItem(sword->m_itemUniqID))
                    carried->m_swordExplainText = legend;
                SaveLoad::SaveWeaponInfo(*sword, 1, "");
            }
            break;
        }
        co_await engine::NextFrame();
    }
    m_isWaiting = false;
}

void CraftManager::ShowExplainStoneBord(const std::string& _explain) {
    if (!m_nowPopupItemUIInfo) return;
    m_stoneBoardRoutine = StartCoroutine(StartExplainStoneBord(_explain));
}

// The text is taken by value because the caller's string may be gone by the time the first wait
// ends. The board fades in, the old text is cleared, and after a second the legend appears piece
// by piece.
engine::Routine CraftManager::StartExplainStoneBord(std::string _explain) {
    engine::Ref<ItemUIInfo> card = m_nowPopupItemUIInfo;
    engine::GameObject* board = CardObject(card.Get(), CARD_OBJ_STONE_BOARD);
    engine::GameObject* textObj = CardObject(card.Get(), CARD_OBJ_LEGEND_TEXT);
    engine::Ref<engine::ui::Text> text = textObj ? textObj->GetComponent<engine::ui::Text>() : nullptr;
    if (board) {
        board->SetActive(true);
        if (auto* group = board->GetComponent<engine::ui::CanvasGroup>()) {
            engine::Ref<engine::ui::CanvasGroup> ref = group;
            group->alpha = 0.0f;
            engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                               [ref](float _a) {
                                   if (ref) ref->alpha = _a;
                               },
                               1.0f, 0.2f)
                .SetTarget(group);
        }
    }
    if (text) text->text.clear();
    co_await engine::Wait(1.0f);

    // Line breaks are removed, not replaced by spaces, so words separated by a line break alone
    // become one.
    std::erase(_explain, '\n');
    std::erase(_explain, '\r');
    std::vector<std::string> words;
    std::stringstream stream(_explain);
    for (std::string word; std::getline(stream, word, ' ');)
        words.push_back(word);
    std::string shown;
    // Two words are added per step and joined without a space: "a b c" shows "ab" and then "abc".
    // An odd last word stands alone, and a pair emptied by repeated spaces is skipped without
    // sound or pause.
    for (size_t i = 0; i < words.size(); i += 2) {
        const std::string& first = words[i];
        const std::string second = i + 1 < words.size() ? words[i + 1] : std::string();
        if (first.empty() && second.empty()) continue;
        // Tested on each pass, because the card can be closed during the pause between two pieces.
        if (!card || !text) co_return;
        shown += first + second;
        AudioManager::PlayScreenSE(AudioManager::ID_SE::KANKAN_SEKIBAN);
        // The raw text is collected in shown and escaped as a whole each time; escaping the
        // label's own text again would double the escapes.
        text->text = text->richText ? engine::ui::EscapeRichText(shown) : shown;
        GameUtility::Boyon(text->gameObject(), 0.15f, 1.1f, 1.0f, 0.0f, 1.0f);
        co_await engine::Wait(0.4f);
    }
}

void CraftManager::ShowExplainButton() {
    ItemUIInfo* card = m_nowPopupItemUIInfo.Get();
    if (!card) return;
    if (engine::GameObject* legend = CardObject(card, CARD_OBJ_LEGEND_BUTTON))
        GameUtility::Boyon(legend, 0.2f, 1.2f, 1.0f, 0.0f, 1.0f);
}

// Only one card routine runs at a time; a request made while it is still running is dropped.
void CraftManager::ShowSelectedSwordCard(uint32_t _itemID) {
    if (m_cardRoutine.IsRunning()) return;
    m_cardRoutine = StartCoroutine(SelectedSwordCardCol(_itemID));
}

// The screens are reopened even if the id is not found, as they were closed before the lookup. The
// list pointer may be passed on because ShowCompCraftLayer copies the item before its first wait.
engine::Routine CraftManager::SelectedSwordCardCol(uint32_t _itemID) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->CloseItemLayer(false);
    hub->CloseCraftLayer(false);
    if (const Item* sword = hub->m_itemManager->SearchHaveItem(_itemID))
        co_await ShowCompCraftLayer(sword, std::nullopt, std::nullopt);
    hub->OpenCraftLayer();
    hub->OpenItemLayer();
}
