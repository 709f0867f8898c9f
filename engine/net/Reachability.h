#pragma once
// "Can the game talk to its backend now?" The title asks once per set-up to choose online or offline.
// Asking never blocks: the answer arrives like every other request's, in a later poll of the HTTP
// client (once per frame, on the main thread), never inside Check itself.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;

class Reachability {
public:
    using Callback = std::function<void(bool reachable)>;
    virtual ~Reachability() = default;
    virtual void Check(Callback done) = 0;
    // The latest answer, without asking again; nullopt before the first.
    virtual std::optional<bool> Last() const = 0;
};

// Desktop: a TCP connect (no request) to the host and port of the configured backend URL, run as a
// connect-only transfer of the HTTP client. The answer is kept for a while; checks asked while one
// is under way share its answer. Destroying the checker drops its pending callbacks.
class BackendReachability : public Reachability {
public:
    // An empty url means Settings' "backend_url", read at each check. A null client means
    // HttpClient::Main(), the one the app loop polls.
    explicit BackendReachability(std::string url = {}, double connectTimeoutSeconds = 1.5,
                                 double cacheSeconds = 10.0, HttpClient* client = nullptr);
    ~BackendReachability() override;
    BackendReachability(const BackendReachability&) = delete;
    BackendReachability& operator=(const BackendReachability&) = delete;

    void Check(Callback done) override;
    std::optional<bool> Last() const override;
    // Forgets the kept answer so the next check asks again.
    void Invalidate();

private:
    struct State {
        std::optional<bool> last;
        std::chrono::steady_clock::time_point checkedAt{};
        std::vector<Callback> waiting;
        bool inFlight = false;
    };

    std::string m_url;
    double m_connectTimeoutSeconds;
    double m_cacheSeconds;
    HttpClient* m_client;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Tests and the headless host: answers whatever it was told (offline until told otherwise), through
// the same later poll as the real check.
class FakeReachability : public Reachability {
public:
    explicit FakeReachability(bool reachable = false, HttpClient* client = nullptr);
    void Check(Callback done) override;
    std::optional<bool> Last() const override { return m_last; }
    void SetReachable(bool reachable) { m_reachable = reachable; }
    int Checks() const { return m_checks; }

private:
    bool m_reachable;
    HttpClient* m_client;
    std::optional<bool> m_last;
    int m_checks = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace engine
