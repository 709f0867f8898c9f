/*
 * Sets the pressed flag on a click and lets a delayed call clear it; without a button, nothing is
 * hooked up.
 */
#include "game/core/ui/CustomButton.h"

void CustomButton::Start() {
    if (!m_thisButton) m_thisButton = GetComponent<engine::ui::Button>();
    if (!m_thisButton) return;
    engine::Ref<CustomButton> self = this;
    m_thisButton->onClick.AddListener([self] {
        if (!self) return;
        self->m_is_btn_down = true;
        self->Invoke("ResetButtonState", 0.1f, [self] {
            if (self) self->ResetButtonState();
        });
    });
}
