#pragma once
// Leaving the game. The host's loop watches for the request and ends after the current frame.
#include <functional>

namespace engine {

class IQuit {
public:
    virtual ~IQuit() = default;
    virtual void Quit() = 0;
};

// Desktop: records the request and tells the host, which may hook in to end its loop.
class DesktopQuit : public IQuit {
public:
    void Quit() override {
        m_requested = true;
        if (m_onQuit) m_onQuit();
    }
    bool Requested() const { return m_requested; }
    void SetOnQuit(std::function<void()> onQuit) { m_onQuit = std::move(onQuit); }

private:
    bool m_requested = false;
    std::function<void()> m_onQuit;
};

class FakeQuit : public IQuit {
public:
    void Quit() override { ++m_calls; }
    int Calls() const { return m_calls; }

private:
    int m_calls = 0;
};

} // namespace engine
