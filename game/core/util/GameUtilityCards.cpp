// The item-card helpers: name, level and picture from an item, holy-sword pictures, the empty card,
// and the short-lived card over a picked-up item.
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/records/Item.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"

namespace {
constexpr const char* CHILD_NAME = "Text_name";
constexpr const char* CHILD_LEVEL = "Text_level";
constexpr const char* CHILD_IMAGE = "Image";
constexpr const char* CHILD_QUESTION = "Question";
constexpr const char* CHILD_RARE = "RareMark";
constexpr const char* QUESTION_NAME = "???";
constexpr const char* EMPTY_CARD_TEX = "Texture/item_bg";
constexpr const char* WORLD_CARD = "Prefab/UI/ItemNodeCanvas";
constexpr const char* WORLD_CARD_FOOD = "Prefab/UI/ItemNodeCanvasFood";

// Null at any missing link (no card, no such child, no such component), so callers can treat a
// widget as optional.
template <class T> T* ChildComponent(const engine::GameObject* _obj, const char* _name) {
    engine::GameObject* child = _obj ? _obj->Find(_name) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

void SetActive(engine::GameObject* _obj, bool _on) {
    if (_obj) _obj->SetActive(_on);
}

// Switches the whole object that carries the component, not just the component.
void SetActive(engine::Component* _c, bool _on) {
    if (_c) _c->gameObject()->SetActive(_on);
}

// Item names can be the player's own: shown as typed, never read as tags.
void SetNameText(engine::ui::Text* _text, const std::string& _name) {
    // Escaped only where the widget reads tags; a plain widget gets the name unchanged.
    if (_text) _text->text = _text->richText ? engine::ui::EscapeRichText(_name) : _name;
}

void SetLevelText(engine::ui::Text* _text, int _level) {
    if (_text) _text->text = "Lv." + std::to_string(_level);
}

// Also null when there is no resource service, which callers handle like a missing picture.
std::shared_ptr<engine::Texture> LoadTexture(const std::string& _path) {
    ResourceManager* resources = ResourceManager::Instance();
    return resources ? resources->GetResource<engine::Texture>(_path) : nullptr;
}

// The picture of a holy-sword design, from the cache or the resource service (then cached).
std::shared_ptr<engine::Texture> HolyWeaponTexture(int _holyResID) {
    auto it = GameUtility::imageCache.find(_holyResID);
    if (it != GameUtility::imageCache.end()) {
        engine::Log::Info("イメージのキャッシュがあったのでそれを使いました " + std::to_string(_holyResID));
        return it->second;
    }
    // Type 1 with digit -1 gives brackets and no padding: design 12 loads the base path followed
    // by "(12)".
    auto tex = LoadTexture(Item::HOLY_SWORD_TEX_BASE + GameUtility::CreateNumStr(_holyResID, 1, -1));
    if (!tex) {
        engine::Log::Info("聖剣テクスチャが無かった" + std::to_string(_holyResID));
        return nullptr;
    }
    // Only successful loads are stored, so a design whose picture was missing is looked up again
    // on the next call. The map shares ownership, so a cached texture stays loaded until its entry
    // is removed.
    GameUtility::imageCache[_holyResID] = tex;
    return tex;
}

// Holy swords share the design pictures (and their cache) with every other view of the design.
std::shared_ptr<engine::Texture> ItemTexture(const Item& _item) {
    if (_item.m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001) return HolyWeaponTexture(_item.m_holyResID);
    return LoadTexture(_item.m_texPath());
}

void PlayAtCamera(AudioManager::ID_SE _id) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // Played at the camera's position, or at the world origin when there is no main camera.
    engine::Camera* cam = engine::Camera::main();
    audio->PlaySE(cam ? cam->transform()->position() : glm::vec3(0.0f), _id, 1.0f, 0.5f);
}
} // namespace

bool GameUtility::UpdateItemTexAndName(engine::GameObject* _cardObj, const Item& _item,
                                       engine::ui::Text* _nameText, engine::ui::Text* _lvText,
                                       engine::ui::Image* _image, bool _showQuestion) {
    // A widget passed in wins; the search by child name only fills the gaps. Whatever is still
    // null after that is skipped, so a card may lack any of the three.
    if (!_nameText) _nameText = ChildComponent<engine::ui::Text>(_cardObj, CHILD_NAME);
    if (!_lvText) _lvText = ChildComponent<engine::ui::Text>(_cardObj, CHILD_LEVEL);
    if (!_image) _image = ChildComponent<engine::ui::Image>(_cardObj, CHILD_IMAGE);
    SetNameText(_nameText, _showQuestion ? QUESTION_NAME : _item.m_name);
    SetLevelText(_lvText, _item.m_level);
    // The level has already been written by now, so an unknown item hides its name and picture but
    // still shows its level. No texture is loaded here, hence the result is true.
    if (_showQuestion) {
        SetActive(_image, false);
        SetActive(_cardObj ? _cardObj->Find(CHILD_QUESTION) : nullptr, true);
        return true;
    }
    auto tex = ItemTexture(_item);
    // Hiding the image keeps the picture of a previously shown item from standing beside the new
    // name.
    if (!tex) {
        SetActive(_image, false);
        return false;
    }
    // The result speaks for the texture, not the widget: a card without an image still returns
    // true once the texture is found.
    if (_image) {
        ChangeTexture(_image, tex);
        SetActive(_image, true);
    }
    return true;
}

void GameUtility::UpdateItemTexAndName(ItemUIInfo* _card, const Item& _item, bool _showQuestion,
                                       bool _withFade) {
    if (!_card) return;
    engine::ui::Image* image = _card->m_image.Get();
    SetNameText(_card->m_itemNameText.Get(), _showQuestion ? QUESTION_NAME : _item.m_name);
    SetLevelText(_card->m_lvText.Get(), _item.m_level);
    if (_showQuestion) {
        SetActive(image, false);
        SetActive(_card->m_questionMark.Get(), true);
        return;
    }
    // Undoes the question branch, so one card can go from an unknown item to a known one.
    SetActive(_card->m_questionMark.Get(), false);
    auto tex = ItemTexture(_item);
    if (!tex) {
        SetActive(image, false);
        return;
    }
    if (!image) return;
    ChangeTexture(image, tex);
    // FadeOutInImage sets the alpha to 0 and activates the object itself, so the picture doesn't
    // flash before its fade. The other branch leaves the alpha as it is.
    if (_withFade)
        FadeOutInImage(image->gameObject(), 1.0f, true, 1.0f);
    else
        SetActive(image, true);
}

void GameUtility::UpdateItemTex(engine::GameObject* _cardObj, const Item& _item, engine::ui::Image* _image) {
    if (!_image) _image = ChildComponent<engine::ui::Image>(_cardObj, CHILD_IMAGE);
    if (!_image) return;
    // Changes the sprite only: a hidden image stays hidden, and a failed load keeps the old
    // picture.
    if (auto tex = ItemTexture(_item)) ChangeTexture(_image, tex);
}

void GameUtility::UpdateHolyWeaponImage(int _holyResID, engine::ui::Image* _image) {
    // The lookup runs even without an image, so a call with a null _image still puts the design's
    // picture in the cache.
    auto tex = HolyWeaponTexture(_holyResID);
    if (tex && _image) ChangeTexture(_image, tex);
}

void GameUtility::ChangeTexture(engine::ui::Image* _image, std::shared_ptr<const engine::Texture> _texture) {
    if (_image) _image->sprite = std::move(_texture);
}

void GameUtility::ResetItemTexAndName(engine::GameObject* _cardObj) {
    if (!_cardObj) return;
    // Clears every text found under the card, not only name and level, so each one must be written
    // again when the card is refilled.
    for (engine::ui::Text* text : _cardObj->GetComponentsInChildren<engine::ui::Text>(true))
        text->text.clear();
    if (auto* image = ChildComponent<engine::ui::Image>(_cardObj, CHILD_IMAGE))
        if (auto tex = LoadTexture(EMPTY_CARD_TEX)) ChangeTexture(image, tex);
    SetActive(_cardObj->Find(CHILD_QUESTION), false);
}

void GameUtility::SetItemCardInWorld(const Item& _item, const glm::vec3& _pos) {
    const bool isFood = Item::HasType(_item.m_itemType, Item::TYPE_ITEM::FOOD);
    // The sound comes before the template lookup, so a pick-up is heard even when no card can be
    // made.
    PlayAtCamera(isFood ? AudioManager::ID_SE::HI_GROWUP : AudioManager::ID_SE::ITEM_GET);
    ResourceManager* resources = ResourceManager::Instance();
    auto tmpl =
        resources ? resources->GetResource<engine::Template>(isFood ? WORLD_CARD_FOOD : WORLD_CARD) : nullptr;
    if (!tmpl) return;
    // The template carries the rotation that faces the game camera and the world scale.
    engine::GameObject* card = engine::Instantiate(*tmpl);
    if (!card) return;
    card->transform()->SetPosition(_pos + glm::vec3(0.0f, 3.0f, 1.0f));
    UpdateItemTex(card, _item, nullptr);
    auto* group = card->GetComponent<engine::ui::CanvasGroup>();
    // Made transparent before activation, so the card isn't drawn at full strength ahead of its
    // fade-in.
    if (group) group->alpha = 0.0f;
    card->SetActive(true);
    // The mark is only ever switched on here; for other items it keeps the state the template
    // gives it.
    if (_item.IsRare()) SetActive(card->Find(CHILD_RARE), true);

    engine::Ref<engine::GameObject> ref = card;
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Fade in from 0 to 0.2 s, hold until 0.4 s, fade out until 0.6 s. Without a canvas group both
    // fades are skipped and the card simply stays until it is destroyed at 0.6 s.
    if (group) {
        seq.Append(engine::DOFade(group, 1.0f, 0.2f));
        seq.Insert(0.4f, engine::DOFade(group, 0.0f, 0.2f));
    }
    seq.InsertCallback(0.6f, [ref] {
        // The reference is tested because the card may have been destroyed by other code within
        // those 0.6 s.
        if (ref) engine::Destroy(ref.Get());
    });
    seq.SetTarget(card);
}
