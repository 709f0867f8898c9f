/*
 * Times a press: down and up both restart the clock, and Update adds frame time until the limit is
 * passed.
 */
#include "game/core/ui/CustomButtonEx.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

void CustomButtonEx::OnButtonDown() {
    engine::Log::Info("button down");
    m_isDown = true;
    m_downTime = 0.0f;
}

void CustomButtonEx::OnButtonUp() {
    engine::Log::Info("button up");
    m_isDown = false;
    m_downTime = 0.0f;
}

void CustomButtonEx::Update() {
    if (!m_isDown) return;
    m_downTime += engine::Time::deltaTime;
    if (m_downTime <= TIME_SET_LONG_TAP) return;
    // The press is ended before the action runs, so holding on cannot fire it a second time.
    m_isDown = false;
    m_downTime = 0.0f;
    if (m_callBackAction) m_callBackAction();
}
