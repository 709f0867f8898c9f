/*
 * Edits one line of text from the frame's typed characters. Update builds the next text from the
 * current one and passes it to Set, shared with the public setters, which cleans and stores it,
 * refreshes the label and reports the change. Typing is read only while focused, and losing focus
 * raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

void InputField::Awake() {
    Selectable::Awake();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Set(const std::string& t, bool notify) {
    // Broken bytes become U+FFFD so the saved name is always valid UTF-8.
    std::string clean;
    size_t count = 0;
    for (char32_t cp : Utf8Decode(t)) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        Utf8Append(clean, cp);
        ++count;
    }
    // Compared after cleaning and cutting, so input that changes nothing in the end raises no
    // event.
    if (clean == m_text) return;
    m_text = std::move(clean);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(m_text);
}

void InputField::UpdateLabel() {
    // A rich text label would read typed tags as markup; only the label gets the escaped form.
    if (Text* label = textComponent.Get()) label->text = label->richText ? EscapeRichText(m_text) : m_text;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField() {
    if (m_focused || readOnly || !isActiveAndEnabled() || !IsInteractable()) return;
    m_focused = true;
    m_focusFrame = Time::frameCount; // text typed before the tap is not taken
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a listener that deactivates the field again returns at once.
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update() {
    if (!m_focused || Time::frameCount == m_focusFrame) return;
    std::string next = m_text;
    if (Input::backspace()) Utf8PopBack(next);
    bool submit = Input::GetKeyDown(KeyCode::Return);
    size_t count = Utf8Length(next);
    for (char32_t cp : Utf8Decode(Input::inputString())) {
        if (cp == '\n' || cp == '\r') {
            submit = true;
            break;
        }
        if (cp == '\b') {
            Utf8PopBack(next);
            count = Utf8Length(next);
            continue;
        }
        if (cp < 0x20 || cp == 0x7F) continue;
        // Skips instead of stopping, so a later backspace or line break in the same input still
        // works.
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) continue;
        Utf8Append(next, cp);
        ++count;
    }
    // Stored before the edit ends, so onEndEdit receives the final text.
    Set(next, true);
    if (submit) DeactivateInputField();
}

} // namespace engine::ui
