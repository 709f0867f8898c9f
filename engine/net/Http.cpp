#include "engine/net/Http.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <curl/curl.h>
#include <mutex>

namespace engine {

namespace {
void GlobalInit() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::PlatformError("http: curl_global_init failed");
    });
}

CURLM* Multi(const std::unique_ptr<void, detail::CurlMultiDeleter>& multi) {
    return static_cast<CURLM*>(multi.get());
}
} // namespace

struct detail::HttpTransfer {
    HttpRequest request;
    HttpCallback callback;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
    // Failures found before the transfer could start are reported through the first Poll.
    CURLcode startError = CURLE_OK;

    ~HttpTransfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

void detail::CurlMultiDeleter::operator()(void* multi) const {
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

namespace {
size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<detail::HttpTransfer*>(user);
    const size_t bytes = size * count;
    if (transfer->response.body.size() + bytes > HttpClient::kMaxBodyBytes) {
        transfer->tooLarge = true;
        return 0; // makes curl fail the transfer with CURLE_WRITE_ERROR
    }
    transfer->response.body.append(data, bytes);
    return bytes;
}

CURLcode Configure(detail::HttpTransfer& t) {
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    CURLcode c = CURLE_OK;
    auto set = [&c](CURLcode result) {
        if (c == CURLE_OK) c = result;
    };
    set(curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()));
#if LIBCURL_VERSION_NUM >= 0x075500
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
#else
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS)));
#endif
    set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer));
    set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CollectBody));
    set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
    set(curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""));
    if (r.timeoutSeconds > 0) {
        const long ms = std::max(1L, static_cast<long>(r.timeoutSeconds * 1000.0));
        set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms));
        set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms));
    }
    if (r.method == "GET") {
        set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
    } else if (r.method == "HEAD") {
        set(curl_easy_setopt(e, CURLOPT_NOBODY, 1L));
    } else {
        if (r.method != "POST") set(curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str()));
        // POSTFIELDS sends the body with any method; the request (and so the body) outlives the transfer.
        set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size())));
        set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str()));
    }
    for (const auto& [name, value] : r.headers) {
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* grown = curl_slist_append(t.headers, line.c_str());
        if (!grown) return CURLE_OUT_OF_MEMORY;
        t.headers = grown;
    }
    if (t.headers) set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers));
    if (r.connectOnly) set(curl_easy_setopt(e, CURLOPT_CONNECT_ONLY, 1L));
    return c;
}

void Finish(detail::HttpTransfer& t, CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.response.status = static_cast<int>(status);
        return;
    }
    t.response.status = 0;
    t.response.body.clear();
    if (t.tooLarge)
        t.response.error = "response larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes";
    else if (t.errorBuffer[0])
        t.response.error = t.errorBuffer;
    else
        t.response.error = curl_easy_strerror(result);
}
} // namespace

HttpClient::HttpClient() {
    GlobalInit();
    m_multi.reset(curl_multi_init());
    if (!m_multi) Log::PlatformError("http: curl_multi_init failed; every request will fail");
}

HttpClient::~HttpClient() {
    for (auto& [id, t] : m_transfers)
        if (t->easy && m_multi && t->startError == CURLE_OK)
            curl_multi_remove_handle(Multi(m_multi), t->easy);
    m_transfers.clear();
}

HttpRequestId HttpClient::Send(HttpRequest request, HttpCallback callback) {
    const HttpRequestId id = m_nextId++;
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->callback = std::move(callback);
    t->easy = curl_easy_init();
    if (!m_multi || !t->easy) {
        t->startError = CURLE_FAILED_INIT;
    } else if (CURLcode c = Configure(*t); c != CURLE_OK) {
        t->startError = c;
    } else if (curl_multi_add_handle(Multi(m_multi), t->easy) != CURLM_OK) {
        t->startError = CURLE_FAILED_INIT;
    }
    m_transfers.emplace(id, std::move(t));
    return id;
}

bool HttpClient::Cancel(HttpRequestId id) {
    if (auto it = m_transfers.find(id); it != m_transfers.end()) {
        if (it->second->startError == CURLE_OK) curl_multi_remove_handle(Multi(m_multi), it->second->easy);
        m_transfers.erase(it);
        return true;
    }
    for (auto& [finishingId, t] : m_finishing)
        if (finishingId == id && t) {
            t.reset();
            return true;
        }
    return false;
}

void HttpClient::Post(std::function<void()> fn) {
    m_posted.push_back(std::move(fn));
}

void HttpClient::Poll() {
    if (!m_posted.empty()) {
        // Those posted by these callbacks wait for the next Poll.
        const auto posted = std::move(m_posted);
        m_posted.clear();
        for (const auto& fn : posted)
            if (fn) fn();
    }
    if (m_transfers.empty()) return;
    std::vector<std::pair<HttpRequestId, std::unique_ptr<Transfer>>> finished;
    for (auto it = m_transfers.begin(); it != m_transfers.end();) {
        if (it->second->startError != CURLE_OK) {
            Finish(*it->second, it->second->startError);
            finished.emplace_back(it->first, std::move(it->second));
            it = m_transfers.erase(it);
        } else {
            ++it;
        }
    }
    if (m_multi) {
        int running = 0;
        if (CURLMcode mc = curl_multi_perform(Multi(m_multi), &running); mc != CURLM_OK)
            Log::PlatformError(std::string("http: ") + curl_multi_strerror(mc));
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(m_multi), &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            const CURLcode result = msg->data.result;
            const auto it = std::find_if(m_transfers.begin(), m_transfers.end(),
                                         [easy](const auto& entry) { return entry.second->easy == easy; });
            curl_multi_remove_handle(Multi(m_multi), easy);
            if (it == m_transfers.end()) continue;
            Finish(*it->second, result);
            finished.emplace_back(it->first, std::move(it->second));
            m_transfers.erase(it);
        }
    }
    if (finished.empty()) return;
    // Callbacks run after the bookkeeping, so one may Send or Cancel freely; a nested Poll runs
    // only transfers that finish later.
    auto outer = std::move(m_finishing);
    m_finishing = std::move(finished);
    for (size_t i = 0; i < m_finishing.size(); ++i) {
        std::unique_ptr<Transfer> t = std::move(m_finishing[i].second);
        if (t && t->callback) t->callback(t->response);
    }
    m_finishing = std::move(outer);
}

HttpClient& HttpClient::Main() {
    static HttpClient s_main;
    return s_main;
}

} // namespace engine
