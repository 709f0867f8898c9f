#pragma once
// Remembers for 0.1 s that its button was pressed, for screens that poll instead of listening.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class CustomButton : public engine::Component {
public:
    bool IsPressDown() const { return m_is_btn_down; }
    void ResetButtonState() { m_is_btn_down = false; }

    engine::Ref<engine::ui::Button> m_thisButton;
    bool m_is_btn_down = false;

protected:
    void Start() override;
};
