/*
 * Opens and closes a window by tweening its scale, while m_isClosing tells the button listeners
 * whether a tap still counts. ShowPopup is the full path: it fills the texts, wires the buttons
 * and calls Open; a tap or the timer then leads to Close, which hides or destroys the object.
 * Delayed callbacks hold a Ref and test it, since the window may be gone by the time they run.
 */
#include "game/core/ui/Popup.h"

#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/base/HubLinks.h"

void Popup::AddGated(engine::ui::Button* _button, Action _event) {
    // An empty action adds no listener, so ShowPopup can pass on a missing event without checking
    // it.
    if (!_button || !_event) return;
    engine::Ref<Popup> self = this;
    _button->onClick.AddListener([self, event = std::move(_event)] {
        // Once a button has closed the window, further taps (during the shrink) are ignored.
        if (!self || self->m_isClosing) return;
        event();
    });
}

void Popup::SetEvent(bool _isOKbutton, Action _event) {
    AddGated(_isOKbutton ? m_button_ok.Get() : m_button_cancel.Get(), std::move(_event));
}

void Popup::ShowPopup(const std::string& _str, const std::string& _title, Action _eventA, Action _eventB,
                      bool /*_isOneBtn*/, float _time, float _offset, int _posID,
                      std::optional<glm::vec3> _position, bool _isDestroy) {
    // An empty text keeps what the template holds, whereas the title is overwritten even by an
    // empty one.
    if (m_text && !_str.empty()) m_text->text = _str;
    if (m_title) m_title->text = _title;
    if (m_hideButtonWithoutAction && (_eventA || _eventB)) {
        if (m_button_ok) m_button_ok->gameObject()->SetActive(static_cast<bool>(_eventA));
        if (m_button_cancel) m_button_cancel->gameObject()->SetActive(static_cast<bool>(_eventB));
    }
    // The caller's actions must be added before close. Close sets m_isClosing, and the gate in
    // AddGated would then drop a listener that runs after it.
    SetEvent(true, std::move(_eventA));
    SetEvent(false, std::move(_eventB));
    engine::Ref<Popup> self = this;
    auto close = [self, _isDestroy] {
        if (self) self->Close(_isDestroy);
    };
    SetEvent(true, close);
    SetEvent(false, close);
    Open(_offset, _posID, _position);
    // The timer starts now, not when the window appears, so the offset is added: _time 2 with
    // _offset 0.5 closes at 2.5 seconds.
    if (_time > 0.0f) engine::Tweens::NewSequence().AppendInterval(_time + _offset).AppendCallback(close);
}

void Popup::Open(float _offset, int _posID, std::optional<glm::vec3> _position) {
    m_posIdValue = _posID;
    m_isClosing = false;
    engine::Transform* t = transform();
    // The size to grow to has to be read before the scale is set to zero below.
    float s = t->localScale().x;
    // A kept window comes back shrunk to nothing; it reopens at its normal size.
    if (s <= 0.0f) s = 1.0f;
    t->SetLocalScale(glm::vec3(0.0f));
    if (_position) t->SetLocalPosition(*_position);
    engine::Ref<engine::GameObject> obj = gameObject();
    engine::Tweens::NewSequence()
        .AppendInterval(_offset)
        .AppendCallback([obj] {
            if (obj) obj->SetActive(true);
        })
        .Append(engine::DOScale(t, glm::vec3(s), 0.3f).SetEase(engine::Ease::OutBack));
}

void Popup::Close(bool _destroy) {
    // A timed close can still arrive after a tap has already led to the object's destruction.
    if (!gameObject() || gameObject()->IsDestroyPending()) return;
    m_isClosing = true;
    engine::Ref<engine::GameObject> obj = gameObject();
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(transform(), glm::vec3(0.0f), 0.2f).SetEase(engine::Ease::Linear))
        .AppendCallback([obj, _destroy] {
            if (!obj) return;
            obj->SetActive(false);
            if (_destroy) engine::Destroy(obj.Get());
        });
    // The blocking background goes as the shrink starts, not when it ends.
    if (BG_ID != BG_NONE)
        if (engine::GameObject* bg = HubLinks::BlockBG(BG_ID)) bg->SetActive(false);
}

void Popup::SetBG(int _id) {
    BG_ID = _id;
    if (engine::GameObject* bg = HubLinks::BlockBG(_id)) bg->SetActive(true);
}
