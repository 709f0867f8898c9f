/*
 * Runs a ring timer. SetMax arms it, Update counts down and hands the new value to UpdateValue,
 * which draws the fill and the number. When the end is reached, UpdateValue clears the active flag
 * and calls the stored action.
 */
#include "game/core/ui/CircleGage.h"

#include <algorithm>
#include <cstdio>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/core/base/HubLinks.h"

void CircleGage::Start() {
    if (!circleImage)
        engine::Log::Info("円ゲージスクリプトに必要なものがセットされていない(ゲージ表示しないなら問題ない)");
}

void CircleGage::SetMax(float _maxTime) {
    m_maxTime = _maxTime;
    m_countTime = isCountUp ? 0.0f : _maxTime;
    m_isActive = true;
}

void CircleGage::Update() {
    if (!m_isActive || HubLinks::IsGamePause()) return;
    if (m_maxTime <= 0.0f || isManual) return;
    if (m_countTime <= 0.0f) {
        if (!isLoop) return;
        m_countTime = m_maxTime;
    }
    m_countTime -= engine::Time::deltaTime;
    UpdateValue(m_countTime);
}

void CircleGage::UpdateValue(float _value) {
    if (!m_isActive && !isLoop) return;
    m_countTime = _value;
    // A gauge without a maximum shows empty.
    const float ratio = m_maxTime > 0.0f ? _value / m_maxTime : 0.0f;
    if (circleImage) circleImage->SetFillAmount(ratio);
    if (text) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", std::clamp(digit, 0, 9), static_cast<double>(m_countTime));
        text->text = buf;
    }
    const bool ended = isCountUp ? _value >= m_maxTime : _value <= 0.0f;
    if (!ended) return;
    // Cleared before the action runs, so an action that calls SetMax leaves the timer armed.
    m_isActive = false;
    if (m_settedAction) {
        // Copied first: the action may set a new one.
        auto action = m_settedAction;
        action();
    }
}

void CircleGage::Reset() {
    m_countTime = 0.0f;
    m_maxTime = 0.0f;
    // Must go before the last call: on a looping gauge, UpdateValue(0) counts as an end and would
    // run the action.
    m_settedAction = nullptr;
    m_isActive = false;
    UpdateValue(0.0f);
}
