#pragma once
// JSON over HTTP for a Parse-style REST backend: the application headers on every request, the
// session token when there is one, values JSON-encoded by nlohmann-json and query values
// URL-encoded by libcurl. Replies are sorted into what a caller can act on, and a reply that is
// not what the protocol promises (no JSON object, too deep, an HTML error page) is Malformed,
// never a crash. The session token goes in a header only; it never reaches a log line or a URL.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"

namespace engine {

struct RestReply {
    enum class Kind {
        Ok,
        // Parse error 101: the object does not exist, or this user may not see or change it.
        NotFound,
        // Parse error 209: the session token is no longer valid; sign in again.
        InvalidSession,
        // Any other 4xx: the request itself was refused.
        Rejected,
        // 5xx: the server failed; the request may be tried again later.
        ServerError,
        // No answer: refused connection, time-out, a name that does not resolve.
        Unreachable,
        // An answer that is not the protocol's JSON.
        Malformed,
        // Not sent: the client is offline.
        Offline,
    };
    Kind kind = Kind::Unreachable;
    int httpStatus = 0;
    // The backend's error code, 0 when none.
    int code = 0;
    // A short description for the developer log; never holds a credential.
    std::string message;
    // The reply's JSON object; an empty object unless kind is Ok (or an error object).
    nlohmann::json body = nlohmann::json::object();

    bool Ok() const { return kind == Kind::Ok; }
    // True when the failure says nothing about the record itself (network, server, garbled reply),
    // so the caller keeps what it knows and tries again later.
    bool Transient() const {
        return kind == Kind::ServerError || kind == Kind::Unreachable || kind == Kind::Malformed ||
               kind == Kind::Offline;
    }
    static const char* KindName(Kind kind);
};

struct RestEndpoint {
    // Base of the API, e.g. "http://127.0.0.1:1337/parse" (no trailing slash needed).
    std::string baseUrl;
    std::string applicationId;
    std::string clientKey;
};

using RestQuery = std::vector<std::pair<std::string, std::string>>;

class RestClient {
public:
    using Callback = std::function<void(const RestReply&)>;
    // Deepest JSON a reply may nest; the game's records are three levels deep.
    static constexpr int kMaxDepth = 32;

    // A null client means HttpClient::Main(), the one the app loop polls.
    explicit RestClient(HttpClient* http = nullptr);

    // path starts with "/", e.g. "/classes/HighScore"; each query value is URL-encoded here. A
    // body, when given, is sent as JSON. The callback runs in a later poll, exactly once unless
    // the request is cancelled.
    HttpRequestId Send(const RestEndpoint& endpoint, std::string_view method, std::string_view path,
                       const RestQuery& query, const std::optional<nlohmann::json>& body,
                       const std::string& sessionToken, double timeoutSeconds, Callback callback);
    bool Cancel(HttpRequestId id) { return m_http->Cancel(id); }
    HttpClient& Http() { return *m_http; }

    // The reply a response means. Public for the tests and the fuzzer.
    static RestReply Interpret(const HttpResponse& response);
    // The URL for a path and query, values percent-encoded.
    static std::string BuildUrl(const RestEndpoint& endpoint, std::string_view path, const RestQuery& query);
    // Percent-encoding of every byte but unreserved ones (libcurl's escape).
    static std::string Escape(std::string_view text);

private:
    HttpClient* m_http;
};

} // namespace engine
