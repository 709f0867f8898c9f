/*
 * Runs the two rewarded-video implementations as small state machines over a ready and a showing
 * flag. Show uses up the ready video and stores the callbacks; the local version then ends by
 * countdown or Close, the fake one when a test triggers its events. Show without a playable video
 * calls only onClosed.
 */
#include "engine/services/RewardedVideo.h"

#include "engine/log/Log.h"

#include <utility>

namespace engine {

namespace {
void Call(const std::function<void()>& f) {
    if (f) f();
}
} // namespace

void LocalRewardedVideo::Show(std::function<void()> onReward, std::function<void()> onClosed) {
    // IsReady is also false during playback, so a second Show closes itself at once and leaves the
    // running video's callbacks untouched.
    if (!IsReady()) {
        Log::Warn("rewarded video: Show without a ready video");
        Call(onClosed);
        return;
    }
    m_ready = false;
    m_showing = true;
    m_left = m_seconds;
    m_onReward = std::move(onReward);
    m_onClosed = std::move(onClosed);
}

void LocalRewardedVideo::Update(double realDeltaSeconds) {
    if (!m_showing) return;
    m_left -= realDeltaSeconds;
    // The reward depends on the countdown running out; Close takes the same path without it.
    if (m_left <= 0) End(true);
}

void LocalRewardedVideo::Close() {
    if (m_showing) End(false);
}

void LocalRewardedVideo::End(bool rewarded) {
    m_showing = false;
    m_left = 0;
    // Moved out first: a callback may Load and Show the next video.
    auto onReward = std::move(m_onReward);
    auto onClosed = std::move(m_onClosed);
    if (rewarded) Call(onReward);
    Call(onClosed);
}

void FakeRewardedVideo::Load() {
    ++m_loads;
    if (m_loadSucceeds) m_ready = true;
}

void FakeRewardedVideo::Show(std::function<void()> onReward, std::function<void()> onClosed) {
    ++m_shows;
    if (!m_ready || m_showing) {
        Call(onClosed);
        return;
    }
    m_ready = false;
    m_showing = true;
    m_onReward = std::move(onReward);
    m_onClosed = std::move(onClosed);
}

bool FakeRewardedVideo::TriggerReward() {
    if (!m_showing) return false;
    // The video stays on show after the reward, so a test still has to call TriggerClose.
    Call(m_onReward);
    return true;
}

bool FakeRewardedVideo::TriggerClose() {
    if (!m_showing) return false;
    m_showing = false;
    // State is cleared before the call, so onClosed can start another Show without its new
    // callbacks being wiped.
    auto onClosed = std::move(m_onClosed);
    m_onReward = nullptr;
    Call(onClosed);
    return true;
}

} // namespace engine
