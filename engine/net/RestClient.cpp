#include "engine/net/RestClient.h"

#include <curl/curl.h>

namespace engine {

namespace {
constexpr size_t kMaxMessage = 200;

std::string Shorten(std::string text) {
    if (text.size() > kMaxMessage) {
        text.resize(kMaxMessage);
        text += "...";
    }
    return text;
}

// The body as a JSON object, or nullopt: not JSON, too deep, or not an object.
std::optional<nlohmann::json> ParseObject(const std::string& body) {
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t limit = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                               nlohmann::json&) {
        if (depth > RestClient::kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(body, limit, /*allow_exceptions=*/false);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    if (tooDeep || root.is_discarded() || !root.is_object()) return std::nullopt;
    return root;
}
} // namespace

const char* RestReply::KindName(Kind kind) {
    switch (kind) {
    case Kind::Ok:
        return "ok";
    case Kind::NotFound:
        return "not found";
    case Kind::InvalidSession:
        return "invalid session";
    case Kind::Rejected:
        return "rejected";
    case Kind::ServerError:
        return "server error";
    case Kind::Unreachable:
        return "unreachable";
    case Kind::Malformed:
        return "malformed reply";
    case Kind::Offline:
        return "offline";
    }
    return "?";
}

RestClient::RestClient(HttpClient* http) : m_http(http ? http : &HttpClient::Main()) {}

std::string RestClient::Escape(std::string_view text) {
    if (text.empty()) return {};
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

std::string RestClient::BuildUrl(const RestEndpoint& endpoint, std::string_view path,
                                 const RestQuery& query) {
    std::string url = endpoint.baseUrl;
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    url += path;
    char sep = '?';
    for (const auto& [name, value] : query) {
        url += sep;
        url += Escape(name);
        url += '=';
        url += Escape(value);
        sep = '&';
    }
    return url;
}

HttpRequestId RestClient::Send(const RestEndpoint& endpoint, std::string_view method, std::string_view path,
                               const RestQuery& query, const std::optional<nlohmann::json>& body,
                               const std::string& sessionToken, double timeoutSeconds, Callback callback) {
    HttpRequest request{.method = std::string(method),
                        .url = BuildUrl(endpoint, path, query),
                        .timeoutSeconds = timeoutSeconds};
    request.headers.emplace_back("X-Parse-Application-Id", endpoint.applicationId);
    if (!endpoint.clientKey.empty()) request.headers.emplace_back("X-Parse-Client-Key", endpoint.clientKey);
    if (!sessionToken.empty()) request.headers.emplace_back("X-Parse-Session-Token", sessionToken);
    request.headers.emplace_back("Accept", "application/json");
    if (body) {
        request.headers.emplace_back("Content-Type", "application/json");
        // Invalid UTF-8 from a player's text is replaced rather than refused.
        request.body = body->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return m_http->Send(std::move(request), [callback = std::move(callback)](const HttpResponse& response) {
        if (callback) callback(Interpret(response));
    });
}

RestReply RestClient::Interpret(const HttpResponse& response) {
    RestReply reply;
    reply.httpStatus = response.status;
    if (response.status == 0) {
        reply.kind = RestReply::Kind::Unreachable;
        reply.message = Shorten(response.error.empty() ? "no answer" : response.error);
        return reply;
    }
    std::optional<nlohmann::json> json = ParseObject(response.body);
    const int status = response.status;
    if (status >= 200 && status < 300) {
        if (!json) {
            reply.kind = RestReply::Kind::Malformed;
            reply.message = "HTTP " + std::to_string(status) + " without a JSON object";
            return reply;
        }
        reply.kind = RestReply::Kind::Ok;
        reply.body = std::move(*json);
        return reply;
    }
    if (json) {
        const auto code = json->find("code");
        if (code != json->end() && code->is_number_integer()) {
            const auto value = code->get<long long>();
            reply.code = value > 0 && value < 1000000 ? static_cast<int>(value) : 0;
        }
        const auto error = json->find("error");
        if (error != json->end() && error->is_string()) reply.message = Shorten(error->get<std::string>());
        reply.body = std::move(*json);
    }
    if (reply.message.empty()) reply.message = "HTTP " + std::to_string(status);
    if (status >= 500 && status < 600)
        reply.kind = RestReply::Kind::ServerError;
    else if (status >= 400 && status < 500)
        reply.kind = reply.code == 101   ? RestReply::Kind::NotFound
                     : reply.code == 209 ? RestReply::Kind::InvalidSession
                                         : RestReply::Kind::Rejected;
    else
        reply.kind = RestReply::Kind::Malformed;
    return reply;
}

} // namespace engine
