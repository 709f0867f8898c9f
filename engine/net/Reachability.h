#pragma once
// "Can the game talk to its backend now?" The title asks once per set-up to choose online or offline.
#include <chrono>
#include <optional>
#include <string>

namespace engine {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() = 0;
};

// Desktop: a TCP connect (no request) to the host and port of the configured backend URL. Blocks for
// at most the connect time-out, so the answer is kept for a while; each call site owns its instance.
class BackendReachability : public Reachability {
public:
    // An empty url means Settings' "backend_url", read at each check.
    explicit BackendReachability(std::string url = {}, double connectTimeoutSeconds = 1.5,
                                 double cacheSeconds = 10.0);
    bool IsReachable() override;
    // Forgets the kept answer so the next call checks again.
    void Invalidate() { m_last.reset(); }

private:
    std::string m_url;
    double m_connectTimeoutSeconds;
    double m_cacheSeconds;
    std::optional<bool> m_last;
    std::chrono::steady_clock::time_point m_checkedAt{};
};

// Tests and the headless host: answers whatever it was told (offline until told otherwise).
class FakeReachability : public Reachability {
public:
    explicit FakeReachability(bool reachable = false) : m_reachable(reachable) {}
    bool IsReachable() override {
        ++m_checks;
        return m_reachable;
    }
    void SetReachable(bool reachable) { m_reachable = reachable; }
    int Checks() const { return m_checks; }

private:
    bool m_reachable;
    int m_checks = 0;
};

} // namespace engine
