/*
 * Pointer events are forwarded to the plain down and up methods, which set the press state that
 * Update reads.
 */
#pragma once
// A button that reports a long press: held past TIME_SET_LONG_TAP, its action runs once.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

class CustomButtonEx : public engine::Component,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler {
public:
    // Replaces both the action and the limit; a press already under way keeps its elapsed time and
    // is judged by the new limit.
    void SetLongTapEvent(std::function<void()> _action, float _time) {
        m_callBackAction = std::move(_action);
        TIME_SET_LONG_TAP = _time;
    }
    void OnButtonDown();
    void OnButtonUp();
    void OnPointerDown(engine::ui::PointerEventData&) override { OnButtonDown(); }
    void OnPointerUp(engine::ui::PointerEventData&) override { OnButtonUp(); }

    bool m_isDown = false;
    float m_downTime = 0.0f;
    std::function<void()> m_callBackAction;
    float TIME_SET_LONG_TAP = 1.0f;

protected:
    void Update() override;
};
