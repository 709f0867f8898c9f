#include "engine/net/Reachability.h"

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

#include <algorithm>
#include <curl/curl.h>
#include <memory>

namespace engine {

namespace {
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

bool CanConnect(const std::string& url, double timeoutSeconds) {
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return false;
    CURL* e = easy.get();
    const long ms = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0));
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    // Connect (and TLS handshake for https) only: no request is sent.
    curl_easy_setopt(e, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    const CURLcode result = curl_easy_perform(e);
    if (result != CURLE_OK)
        Log::Info(std::string("net: backend not reachable: ") + curl_easy_strerror(result));
    return result == CURLE_OK;
}
} // namespace

BackendReachability::BackendReachability(std::string url, double connectTimeoutSeconds, double cacheSeconds)
    : m_url(std::move(url)), m_connectTimeoutSeconds(connectTimeoutSeconds), m_cacheSeconds(cacheSeconds) {}

bool BackendReachability::IsReachable() {
    const auto now = std::chrono::steady_clock::now();
    if (m_last && std::chrono::duration<double>(now - m_checkedAt).count() < m_cacheSeconds) return *m_last;
    const std::string url = m_url.empty() ? Settings::Get("backend_url") : m_url;
    m_last = !url.empty() && CanConnect(url, m_connectTimeoutSeconds);
    m_checkedAt = std::chrono::steady_clock::now();
    return *m_last;
}

} // namespace engine
