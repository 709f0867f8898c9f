#pragma once
// A quit request from outside (SIGTERM, SIGINT) is answered whatever the main thread is doing. The
// frame loop takes it at the start of its next frame and ends as a closed window does. A main thread
// held in one long step (a scene or a save that takes seconds to build) cannot take it, so a watcher
// thread ends the process itself once the grace period has passed. Saves are written to a temporary
// file and renamed, so no moment of a write is unsafe to end at.
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace engine {

class QuitWatch {
public:
    // Replaces the handlers of SIGTERM and SIGINT for its lifetime. One watch at a time.
    explicit QuitWatch(std::chrono::milliseconds grace = std::chrono::milliseconds(1000));
    ~QuitWatch();
    QuitWatch(const QuitWatch&) = delete;
    QuitWatch& operator=(const QuitWatch&) = delete;

    // True once a quit has been asked for; the caller that sees it is taken to stop, which stands the
    // watcher down for every request made so far.
    bool Take();

private:
    void Watch();

    std::chrono::milliseconds m_grace;
    std::atomic<unsigned> m_taken{0};
    std::atomic<bool> m_stop{false};
    struct sigaction m_oldTerm {};
    struct sigaction m_oldInt {};
    std::thread m_thread;
};

} // namespace engine
