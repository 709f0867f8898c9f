#pragma once
// Rewarded video: load an ad, show it, hear whether it paid out. Events arrive on the main thread.
#include <functional>

namespace engine {

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    // Asks for a video to be made ready; IsReady turns true when one is.
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    // Plays the ready video: onReward when it was watched through, then onClosed when it goes away.
    // Without a ready video nothing plays and onClosed runs at once. Either callback may be empty.
    virtual void Show(std::function<void()> onReward, std::function<void()> onClosed) = 0;
};

// Desktop stand-in for an ad network: a full-screen countdown that the host draws from IsShowing and
// SecondsLeft. Update (real time, from the app loop) runs it; reaching zero rewards and closes, Close
// (the host's close button) ends it early without a reward.
class LocalRewardedVideo : public IRewardedVideo {
public:
    explicit LocalRewardedVideo(double seconds = 5.0) : m_seconds(seconds) {}
    void Load() override { m_ready = true; }
    bool IsReady() const override { return m_ready && !m_showing; }
    void Show(std::function<void()> onReward, std::function<void()> onClosed) override;

    void Update(double realDeltaSeconds);
    void Close();
    bool IsShowing() const { return m_showing; }
    double SecondsLeft() const { return m_left; }

private:
    void End(bool rewarded);

    double m_seconds;
    double m_left = 0;
    bool m_ready = false;
    bool m_showing = false;
    std::function<void()> m_onReward;
    std::function<void()> m_onClosed;
};

// Test double: Load readies a video unless told to fail; the test plays the ad's events.
class FakeRewardedVideo : public IRewardedVideo {
public:
    void Load() override;
    bool IsReady() const override { return m_ready; }
    void Show(std::function<void()> onReward, std::function<void()> onClosed) override;

    void SetLoadSucceeds(bool succeeds) { m_loadSucceeds = succeeds; }
    void SetReady(bool ready) { m_ready = ready; }
    bool IsShowing() const { return m_showing; }
    // Fire the events of the video being shown; false when none is.
    bool TriggerReward();
    bool TriggerClose();
    int Loads() const { return m_loads; }
    int Shows() const { return m_shows; }

private:
    bool m_loadSucceeds = true;
    bool m_ready = false;
    bool m_showing = false;
    int m_loads = 0;
    int m_shows = 0;
    std::function<void()> m_onReward;
    std::function<void()> m_onClosed;
};

} // namespace engine
