#include "engine/app/QuitWatch.h"

#include <cerrno>
#include <cstdio>
#include <semaphore.h>
#include <unistd.h>

#include "engine/log/Log.h"

namespace engine {

namespace {
// What the handler may touch: lock-free atomics and sem_post, both safe inside a signal handler.
std::atomic<unsigned> s_requests{0};
std::atomic<int> s_signal{0};
sem_t s_wake;
bool s_semReady = false;

void OnQuitSignal(int _sig) {
    int none = 0;
    s_signal.compare_exchange_strong(none, _sig);
    s_requests.fetch_add(1);
    sem_post(&s_wake);
}
} // namespace

QuitWatch::QuitWatch(std::chrono::milliseconds grace) : m_grace(grace) {
    if (!s_semReady) s_semReady = sem_init(&s_wake, 0, 0) == 0;
    s_requests.store(0);
    s_signal.store(0);
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &m_oldTerm);
    sigaction(SIGINT, &action, &m_oldInt);
    m_thread = std::thread([this] { Watch(); });
}

QuitWatch::~QuitWatch() {
    sigaction(SIGTERM, &m_oldTerm, nullptr);
    sigaction(SIGINT, &m_oldInt, nullptr);
    m_stop.store(true);
    sem_post(&s_wake);
    m_thread.join();
}

bool QuitWatch::Take() {
    const unsigned requests = s_requests.load();
    if (requests == 0) return false;
    if (m_taken.exchange(requests) == 0)
        Log::PlatformWarn("quit requested (signal " + std::to_string(s_signal.load()) + "); stopping");
    return true;
}

void QuitWatch::Watch() {
    while (!m_stop.load()) {
        if (sem_wait(&s_wake) != 0) {
            if (errno == EINTR) continue;
            return;
        }
        const unsigned request = s_requests.load();
        if (m_stop.load() || request == 0) continue;
        const auto deadline = std::chrono::steady_clock::now() + m_grace;
        while (m_taken.load() < request && !m_stop.load() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (m_taken.load() >= request || m_stop.load()) continue;
        // The main thread is held in one step; nothing of the game may run on this thread, so only a
        // plain write and the exit.
        static const char kLine[] = "quit requested during a long step; stopping now\n";
        [[maybe_unused]] const ssize_t written = ::write(2, kLine, sizeof kLine - 1);
        ::_exit(128 + s_signal.load());
    }
}

} // namespace engine
