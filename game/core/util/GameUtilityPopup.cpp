// Pop-ups, notices at fixed slots, the message lines and the dimming of the screen.
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/ui/ConstPosManager.h"
#include "game/core/ui/FlgManager.h"
#include "game/core/util/GameUtility.h"
#include "game/core/base/HubLinks.h"
#include "game/core/ui/Popup.h"
#include "game/core/util/ResourceManager.h"
#include "game/core/save/SaveLoad.h"

namespace {


// An instance of a cached pop-up template on the main canvas, or null (logged) when it cannot be made.
Popup* CreateWindow(const std::string& _resName, const glm::vec3& _localPos) {
    ResourceManager* resources = ResourceManager::Instance();
    // GetResource looks only in the cache and loads nothing itself, so a pop-up template has to be
    // loaded beforehand, normally through the preload list.
    auto tmpl = resources ? resources->GetResource<engine::Template>(_resName) : nullptr;
    if (!tmpl) {
        engine::Log::Error("ポップアップのテンプレートがありません " + _resName);
        return nullptr;
    }
    engine::Transform* canvas = HubLinks::MainCanvas();
    // A missing canvas is only reported. The pop-up is still created, but without a parent.
    if (!canvas) engine::Log::Warn("ポップアップを置くキャンバスがありません " + _resName);
    engine::GameObject* obj = engine::Instantiate(*tmpl, canvas);
    if (!obj) return nullptr;
    Popup* popup = obj->GetComponent<Popup>();
    // Destroyed on failure, so callers receive either a working pop-up or null and never have to
    // clean up.
    if (!popup) {
        engine::Log::Error("Popupのないテンプレートです " + _resName);
        engine::Destroy(obj);
        return nullptr;
    }
    engine::Transform* t = obj->transform();
    // This is the identity rotation, as glm takes w first. Rotation and position are set after
    // parenting, so both are relative to the canvas.
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalPosition(_localPos);
    return popup;
}

} // namespace

// _isOneBtn both picks the template and is passed on to the pop-up, so the two agree. If no pop-up
// can be created, the result is null and neither action is called from here.
engine::GameObject* GameUtility::ShowPopup(const std::string& _str, const std::string& _title,
                                           PopupAction _eventA, PopupAction _eventB, bool _isOneBtn,
                                           std::optional<glm::vec3> _position) {
    Popup* popup =
        CreateWindow(_isOneBtn ? "Prefab/UI/GeneralPopup_oneBtn" : "Prefab/UI/GeneralPopup", glm::vec3(0.0f));
    if (!popup) return nullptr;
    popup->ShowPopup(_str, _title, std::move(_eventA), std::move(_eventB), _isOneBtn, 0.0f, 0.0f, -1,
                     _position, true);
    return popup->gameObject();
}

// Works like ShowPopup for a template chosen by the caller, whose path must already be loaded. The
// one-button flag is passed as false whatever the template, and the background is chosen
// separately through _setBGID.
engine::GameObject* GameUtility::ShowPopupByName(const std::string& _resName, const std::string& _str,
                                                 const std::string& _title, PopupAction _eventA,
                                                 PopupAction _eventB, std::optional<glm::vec3> _position,
                                                 int _setBGID) {
    Popup* popup = CreateWindow(_resName, glm::vec3(0.0f));
    if (!popup) return nullptr;
    popup->ShowPopup(_str, _title, std::move(_eventA), std::move(_eventB), false, 0.0f, 0.0f, -1, _position,
                     true);
    popup->SetBG(_setBGID);
    return popup->gameObject();
}

// _colorIdx picks the template by position: 0 is the plain one, 1 the red one and 2 the big one.
// No actions are passed. _time, _offset and _posID go on to the pop-up, where the button versions
// pass 0, 0 and -1.
engine::GameObject* GameUtility::ShowPopupNoneBtn(const std::string& _str, const glm::vec2& _localPos,
                                                  float _time, float _offset, int _posID, int _colorIdx) {
    static const char* const kTemplates[] = {"Prefab/UI/GeneralPopup_noBtn",
                                             "Prefab/UI/GeneralPopup_noBtn_Red",
                                             "Prefab/UI/GeneralPopup_noBtn_big"};
    // Keeps the index inside the three entries of the table. Extend this limit together with the
    // table.
    if (_colorIdx < 0 || _colorIdx > 2) {
        engine::Log::Warn("ポップアップの色番号が範囲外です " + std::to_string(_colorIdx));
        return nullptr;
    }
    Popup* popup = CreateWindow(kTemplates[_colorIdx], glm::vec3(_localPos.x, _localPos.y, 0.0f));
    if (!popup) return nullptr;
    popup->ShowPopup(_str, "", nullptr, nullptr, false, _time, _offset, _posID, std::nullopt, true);
    return popup->gameObject();
}

// Puts a notice at a fixed slot if that slot is free. The steps depend on their order: flag, slot
// check, creation, then marking the slot as used. An empty _flgKey skips the flag test.
void GameUtility::ShowPopupNoneBtnAtConstPos(int _constID, const std::string& _str, float _time,
                                             float _offset, int _colorIdx, const std::string& _flgKey) {
    // The flag is used up here, before the slot is looked at.
    if (!_flgKey.empty() && !FlgManager::InputFlg(_flgKey)) return;
    ConstPosManager* slots = ConstPosManager::Instance();
    if (!slots) {
        engine::Log::Warn("ConstPosManagerがありません");
        return;
    }
    // A notice for a busy slot is dropped, not queued.
    if (!slots->IsEmptyID(_constID)) {
        engine::Log::Info("使用中のconst id でした" + std::to_string(_constID));
        return;
    }
    const glm::vec3 anchor = slots->GetLocalPos(_constID);
    engine::GameObject* notice =
        ShowPopupNoneBtn(_str, glm::vec2(anchor.x, anchor.y), _time, _offset, _constID, _colorIdx);
    // The slot is taken only if the notice was really created, so a failure leaves it free. It is
    // reserved for delay and display together: _time 2 and _offset 0.5 give 2.5.
    if (notice) slots->SetUsing(notice, _constID, _time + _offset);
}

// Works from the slot manager's list alone, so a pop-up that is not in that list stays open.
void GameUtility::DestroyAllPopup() {
    ConstPosManager* slots = ConstPosManager::Instance();
    if (!slots) return;
    auto& list = slots->m_usingList();
    for (size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* obj = list[i].Get();
        // An entry may no longer point to a living object, so each one is tested before use.
        if (!obj) continue;
        Popup* popup = obj->GetComponent<Popup>();
        if (!popup) continue;
        // A position id of -1 means the pop-up holds no slot. Otherwise the slot is released
        // before the object goes, so that a new notice can use it.
        if (popup->m_posID() != -1) slots->ResetUsing(popup->m_posID());
        engine::Destroy(obj);
    }
}

// The first action resumes the game and then quits; the caller's _event becomes the second action.
void GameUtility::ShowQuitGamePopup(PopupAction _event) {
    ShowPopup(
        "ゲームを終了しますか？", "",
        [] {
            HubLinks::Resume();
            HubLinks::QuitApplication();
        },
        std::move(_event));
}

// The first action returns to the title and then starts its music, which is skipped if there is no
// audio manager. The caller's _event becomes the second action.
void GameUtility::ShowBackHomePopup(PopupAction _event) {
    ShowPopup(
        "ゲームを終了してオープニング画面に戻りますか？\n(記録は保存されません)", "",
        [] {
            HubLinks::BackToTitle();
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlayBGM(AudioManager::ID_BGM::BGM1, 1.0f, 0.3f);
        },
        std::move(_event));
}

void GameUtility::ShowRequestReview() {
    if (SaveLoad::Load<bool>(SaveLoad::SAVE_KEY::REQUEST_REVIEW)) return;
    // Stored before asking, so the request comes at most once whatever the answer.
    SaveLoad::Save(SaveLoad::SAVE_KEY::REQUEST_REVIEW, true);
    ShowPopup(
        "Tarnwickは、ほぼ1人で開発しています。今後も開発を継続する為に、レビューをして応援して頂けないでしょ"
        "うか？",
        "レビューのお願い", [] { HubLinks::OpenStorePage(); }, nullptr);
}

// Fades the object's group in, holds it for _time and fades it out. With _time 2 the whole run
// lasts 0.2 + 2 + 0.2 = 2.4. _id names the running sequence, so a new call with the same id
// replaces the old one.
void GameUtility::ShowCanvasObjAndFadeOut(engine::GameObject* _obj, float _time, const std::string& _id) {
    // Without this, the fade-out of an earlier message would still run and hide the new text too
    // soon.
    engine::Tweens::KillById(_id);
    engine::Ref<engine::ui::CanvasGroup> group =
        _obj ? _obj->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    if (!group) {
        engine::Log::Warn("CanvasGroupのないオブジェクトです " + _id);
        return;
    }
    // Reads the current alpha, so a message replaced half-way through its fade goes on from there
    // and does not blink to 0 first.
    auto get = [group] { return group ? group->alpha : 0.0f; };
    auto set = [group](float _a) {
        if (group) group->alpha = _a;
    };
    engine::Tweens::NewSequence()
        .SetId(_id)
        .Append(engine::Tweens::To(get, set, 1.0f, 0.2f).SetEase(engine::Ease::Linear))
        .AppendInterval(_time)
        .Append(engine::Tweens::To(get, set, 0.0f, 0.2f).SetEase(engine::Ease::Linear));
}

// The group is taken from the text's parent, so whatever else sits under that parent fades
// together with the text.
void GameUtility::ShowFlavorText(const std::string& _text, float _time) {
    engine::ui::Text* text = HubLinks::FlavorText();
    if (!text) return;
    text->text = _text;
    ShowCanvasObjAndFadeOut(text->gameObject()->ParentObject(), _time, "FlavorText");
}

// Here the group must be on the text object itself. The separate id keeps this line and the
// flavour text from cutting each other off.
void GameUtility::ShowUIText(const std::string& _text, float _time) {
    engine::ui::Text* text = HubLinks::UIText();
    if (!text) return;
    text->text = _text;
    ShowCanvasObjAndFadeOut(text->gameObject(), _time, "UIText");
}

// Has an id of its own, so this line can be shown at the same time as the one from ShowUIText.
void GameUtility::ShowUIText2(const std::string& _text, float _time) {
    engine::ui::Text* text = HubLinks::UIText2();
    if (!text) return;
    text->text = _text;
    ShowCanvasObjAndFadeOut(text->gameObject(), _time, "UIText2");
}

// Fades the chosen background in to half alpha after the delay. A missing background only causes
// the warning in FadeOutInImage.
void GameUtility::ShowBlackBG(int _id, float _delay) {
    FadeOutInImage(HubLinks::BlockBG(_id), 0.2f, true, _delay, 0.5f);
}

// The last argument must match the one in ShowBlackBG: a fade-out starts from that alpha, and
// another value would show as a jump.
void GameUtility::CloseBlackBG(int _id) {
    FadeOutInImage(HubLinks::BlockBG(_id), 0.2f, false, 0.0f, 0.5f);
}

// Swaps an object in behind a full-screen fade. From 0 to 1 the front image becomes opaque, at 1
// the object appears unseen behind it, and from 2 to 3 the image fades away again.
void GameUtility::ShowObjAfterBlackFade(engine::GameObject* _obj) {
    engine::GameObject* front = HubLinks::BlockBG(HubEnums::ID_BLOCK_BG::BLOCK_BG_FRONT_1000);
    FadeOutInImage(front, 1.0f, true, 0.0f, 1.0f);
    engine::Ref<engine::GameObject> obj = _obj;
    engine::Tweens::NewSequence()
        .AppendInterval(1.0f)
        .AppendCallback([obj] {
            // Zero time and zero delay make Boyon activate the object at once at scale 1, with no
            // visible bounce.
            if (obj) Boyon(obj.Get(), 0.0f, 1.0f, 1.0f, 0.0f, 1.0f);
        })
        .AppendInterval(1.0f)
        .AppendCallback([] {
            // The background is looked up again here, so no raw pointer is kept over the two
            // waits.
            FadeOutInImage(HubLinks::BlockBG(HubEnums::ID_BLOCK_BG::BLOCK_BG_FRONT_1000), 1.0f, false, 0.0f, 1.0f);
            engine::GameObject* dim = HubLinks::BlockBG(HubEnums::ID_BLOCK_BG::BLOCK_BG_2000);
            // Sets the alpha only; whether this background is active is not changed here.
            if (auto* g = dim ? dim->GetComponent<engine::ui::Graphic>() : nullptr) g->color.a = 0.6f;
        });
}
