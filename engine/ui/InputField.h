#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// A one-line text entry, the stand-in for the on-screen keyboard. A tap activates it; while it has
// focus the frame's typed text (Input::inputString) is appended and Input::backspace deletes the last
// character. Return, a tap elsewhere or DeactivateInputField ends the edit and raises onEndEdit.
// characterLimit counts characters, not bytes (0: no limit).
class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder; // shown while the text is empty
    int characterLimit = 0;
    bool readOnly = false;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return m_text; }
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Set(const std::string& t, bool notify);
    void UpdateLabel();

    std::string m_text;
    bool m_focused = false;
    int m_focusFrame = -1;
};

} // namespace engine::ui
