#pragma once
// HTTP(S) client on libcurl's multi interface. Nothing blocks: Poll, called once per frame by the app
// loop, moves every transfer on and runs the callbacks of the finished ones, so callbacks always land
// on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Whole transfer, connect included; 0 means no limit.
    double timeoutSeconds = 10.0;
    // Connect (and TLS handshake for https) only, no request: a reachability probe. Success is an
    // empty error with status 0.
    bool connectOnly = false;
};

struct HttpResponse {
    // The HTTP status; 0 when the transfer failed (refused, timed out, bad URL, cancelled by the client).
    int status = 0;
    std::string body;
    // Why the transfer failed; empty when a status arrived (whatever its value).
    std::string error;
    bool Ok() const { return status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using HttpRequestId = std::uint64_t;

namespace detail {
struct HttpTransfer;
struct CurlMultiDeleter {
    void operator()(void* multi) const;
};
} // namespace detail

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a transfer; the callback runs inside a later Poll. Never 0.
    HttpRequestId Send(HttpRequest request, HttpCallback callback);
    // Stops a transfer; its callback never runs. False when the id is not in flight.
    bool Cancel(HttpRequestId id);
    // Moves transfers on and runs the callbacks of those that finished. Callbacks may Send or Cancel.
    void Poll();
    size_t InFlight() const { return m_transfers.size(); }
    // Runs fn inside the next Poll, as a transfer's callback would: answers known at once (a kept
    // result, a request refused before it starts) still arrive the way every other one does.
    void Post(std::function<void()> fn);

    // Largest response body kept; a longer one fails the transfer.
    static constexpr size_t kMaxBodyBytes = 16u << 20;

    // The process-wide client that the app loop polls.
    static HttpClient& Main();

private:
    using Transfer = detail::HttpTransfer;

    std::unique_ptr<void, detail::CurlMultiDeleter> m_multi;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> m_transfers;
    // Finished transfers whose callbacks are being run by Poll; Cancel may still drop them.
    std::vector<std::pair<HttpRequestId, std::unique_ptr<Transfer>>> m_finishing;
    HttpRequestId m_nextId = 1;
    std::vector<std::function<void()>> m_posted;
};

} // namespace engine
