// The result card of a merge: the card the craft routine shows with the roulette inside, and the card
// of the finished item.
#include "engine/log/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/core/base/HubLinks.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemLayer.h"

// Builds the card in three stages: check the template, fill in the texts, then place it on the
// main canvas and wire its buttons. Both failure exits log and return null before the static
// button slots are touched, so callers must check the result.
engine::GameObject* ItemLayer::ShowMargeItemPopUp(const Item& _item,
                                                  const std::optional<std::string>& _potentialText,
                                                  bool _isQuestion, bool _isFade, float _defaltScale,
                                                  std::optional<glm::vec3> _position, float _smallSizeRate,
                                                  float _bigTime, const Item::PotentialDic* _addDic) {
    auto tmpl =
        GameCommonManager::GetInstance()->m_resManager->GetResource<engine::Template>(RESULT_TEMPLATE);
    if (!tmpl) {
        engine::Log::Error("結果カードのテンプレートがありません " + std::string(RESULT_TEMPLATE));
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(*tmpl);
    ItemUIInfo* card = obj ? obj->GetComponent<ItemUIInfo>() : nullptr;
    if (!card) {
        engine::Log::Error("結果カードのテンプレートにItemUIInfoがありません");
        if (obj) engine::Destroy(obj);
        return nullptr;
    }
    engine::Transform* t = obj->transform();
    // The template's own placement, read before the card moves under the canvas.
    const glm::quat rotation = t->localRotation();
    const glm::vec3 position = _position.value_or(t->localPosition());
    // Only the x scale of the template is read and later applied to all three axes, so the
    // template is taken to be uniformly scaled.
    const float scale = _defaltScale != 0.0f ? _defaltScale : t->localScale().x;

    card->m_item = _item;
    GameUtility::UpdateItemTexAndName(card, _item, _isQuestion, _isFade);
    // The name is centred at x 0 for everything except an openly shown SWORD_HOLY_001, which keeps
    // the template's offset.
    if (card->m_itemNameText && (_item.m_weaponType != Item::TYPE_WEAPON::SWORD_HOLY_001 || _isQuestion)) {
        engine::Transform* name = card->m_itemNameText->transform();
        glm::vec3 p = name->localPosition();
        p.x = 0.0f;
        name->SetLocalPosition(p);
    }
    // A given text, even an empty one, replaces the potential text alone; the value column then
    // stays as the template has it.
    if (_potentialText) {
        if (card->m_potentialText) card->m_potentialText->text = *_potentialText;
    } else {
        Item shown = _item;
        if (card->m_potentialText) {
            card->m_potentialText->text = shown.GetPotentialTextOnlyStr(true);
            card->m_potentialText->gameObject()->SetActive(true);
        }
        if (card->m_potentialTextValue) {
            card->m_potentialTextValue->text = shown.GetPotentialTextOnlyValue(true, false, _addDic);
            card->m_potentialTextValue->gameObject()->SetActive(true);
        }
    }

    // Placement is written after the parent change, so the values read earlier are the ones that
    // hold under the canvas.
    t->SetParent(HubLinks::MainCanvas(), false);
    t->SetLocalRotation(rotation);
    t->SetLocalPosition(position);
    t->SetLocalScale(glm::vec3(scale));
    // Both sizes derive from the final scale: scale 2.0 with _smallSizeRate 0.9 passes 1.8 and
    // 2.0.
    GameUtility::Boyon(obj, _bigTime, 1.2f, scale * _smallSizeRate, 0.2f, scale);

    // Both slots are rewritten for each card, so a card with one button leaves slot 1 null instead
    // of pointing at the previous card's button.
    for (size_t i = 0; i < m_margeOKNGbtns.size(); ++i) {
        engine::ui::Button* button = i < card->m_buttons.size() ? card->m_buttons[i].Get() : nullptr;
        m_margeOKNGbtns[i] = button;
        // The listener captures just the index and writes a static flag, so it depends on neither
        // the card nor a layer instance.
        if (button) button->onClick.AddListener([i] { m_is_btn_down[i] = true; });
    }
    return obj;
}

void ItemLayer::ShowMargeItemPopupButtons() {
    for (const auto& button : m_margeOKNGbtns)
        if (button) GameUtility::Boyon(button->gameObject(), 0.2f, 1.2f, 1.0f);
}
