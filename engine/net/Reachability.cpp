#include "engine/net/Reachability.h"

#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/settings/Settings.h"

namespace engine {

BackendReachability::BackendReachability(std::string url, double connectTimeoutSeconds, double cacheSeconds,
                                         HttpClient* client)
    : m_url(std::move(url)), m_connectTimeoutSeconds(connectTimeoutSeconds), m_cacheSeconds(cacheSeconds),
      m_client(client ? client : &HttpClient::Main()) {}

BackendReachability::~BackendReachability() {
    // Callbacks still queued in the client see the state gone and stay silent.
    m_state->waiting.clear();
}

std::optional<bool> BackendReachability::Last() const {
    return m_state->last;
}

void BackendReachability::Invalidate() {
    m_state->last.reset();
}

void BackendReachability::Check(Callback done) {
    State& s = *m_state;
    const auto now = std::chrono::steady_clock::now();
    const bool fresh =
        s.last && std::chrono::duration<double>(now - s.checkedAt).count() < m_cacheSeconds && !s.inFlight;
    std::weak_ptr<State> weak = m_state;
    if (fresh) {
        const bool answer = *s.last;
        m_client->Post([weak, answer, done = std::move(done)] {
            if (weak.lock() && done) done(answer);
        });
        return;
    }
    s.waiting.push_back(std::move(done));
    if (s.inFlight) return;
    s.inFlight = true;
    const std::string url = m_url.empty() ? Settings::Get("backend_url") : m_url;
    auto answer = [weak](bool reachable) {
        const std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        state->inFlight = false;
        state->last = reachable;
        state->checkedAt = std::chrono::steady_clock::now();
        const std::vector<Callback> waiting = std::move(state->waiting);
        state->waiting.clear();
        for (const Callback& cb : waiting)
            if (cb) cb(reachable);
    };
    if (url.empty()) {
        m_client->Post([answer] { answer(false); });
        return;
    }
    HttpRequest request{.method = "GET", .url = url, .timeoutSeconds = m_connectTimeoutSeconds};
    request.connectOnly = true;
    m_client->Send(std::move(request), [answer](const HttpResponse& r) {
        if (!r.error.empty()) Log::Info("net: backend not reachable: " + r.error);
        answer(r.error.empty());
    });
}

FakeReachability::FakeReachability(bool reachable, HttpClient* client)
    : m_reachable(reachable), m_client(client ? client : &HttpClient::Main()) {}

void FakeReachability::Check(Callback done) {
    ++m_checks;
    const bool answer = m_reachable;
    std::weak_ptr<bool> alive = m_alive;
    m_client->Post([this, alive, answer, done = std::move(done)] {
        if (!alive.lock()) return;
        m_last = answer;
        if (done) done(answer);
    });
}

} // namespace engine
