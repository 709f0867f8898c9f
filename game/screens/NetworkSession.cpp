// The request helper of the backend client and the player's anonymous sign-in. The install id
// (the anonymous credential) and the session token live in the save file and never reach a log
// line; an expired session signs in again with the same install id, so the player keeps the same
// user and may still write the records it owns.
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/settings/Settings.h"
#include "game/core/save/SaveLoad.h"
#include "game/screens/Network.h"
#include "game/screens/NetworkRequest.h"

namespace network_detail {

namespace {
using engine::RestReply;

// Saved as three strings in this order. The user id and token are set together and cleared
// together; the install id outlives both.
struct SessionState {
    std::string installId;
    std::string userId;
    std::string token;
};

// Waits for a session: null when there is one, else the failed sign-in's reply.
using SessionFn = std::function<void(const RestReply*)>;

struct State {
    // Bumped by Reset, so that answers of an earlier scene's requests are dropped.
    uint64_t generation = 1;
    // SendNow adds an id and its reply takes it out again, so what is left here is what Reset has
    // to cancel.
    std::set<engine::HttpRequestId> inFlight;
    // Lets LoadSession read the save file once; Reset puts it back to false, so the next request
    // that needs a user reads it again.
    bool loaded = false;
    SessionState session;
    // True from the sign-in request until FinishSignIn. Callers that come in between join the
    // waiting list and send no second sign-in.
    bool signingIn = false;
    std::vector<SessionFn> waiting;
};

State& S() {
    static State s_state;
    return s_state;
}

engine::RestClient& Rest() {
    static engine::RestClient s_rest;
    return s_rest;
}

// Built for each send, so no settings are kept here between requests.
engine::RestEndpoint Endpoint() {
    return {.baseUrl = engine::Settings::Get("backend_url"),
            .applicationId = engine::Settings::Get("application_id"),
            .clientKey = engine::Settings::Get("client_key")};
}

// The test keeps the counter from going below zero.
void CountDone() {
    if (Network::s_isNetwork > 0) --Network::s_isNetwork;
}

// A version 4 UUID from the system's random source (not the game's seeded one: it is a credential).
std::string NewInstallId() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        int v = nibble(device);
        // Digit 12 is the version and digit 16 the variant, which must be 8, 9, a or b: a draw of
        // 13 gives 8 + (13 & 3) = 9. Hyphens go in before digits 8, 12, 16 and 20, so the id has
        // 32 + 4 = 36 characters, the length LoadSession checks for.
        if (i == 12) v = 4;
        if (i == 16) v = 8 + (v & 3);
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        id += hex[v];
    }
    return id;
}

// Accepts 1 to 512 bytes of printable ASCII without spaces (0x21 to 0x7e). Saved tokens and tokens
// from the backend pass through the same test.
bool PlausibleToken(const std::string& _token) {
    if (_token.empty() || _token.size() > 512) return false;
    for (char c : _token)
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f) return false;
    return true;
}

void SaveSession() {
    const SessionState& s = S().session;
    SaveLoad::SaveList(SaveLoad::SAVE_KEY::SESSION, std::vector<std::string>{s.installId, s.userId, s.token});
}

void LoadSession() {
    State& st = S();
    if (st.loaded) return;
    st.loaded = true;
    const std::vector<std::string> saved = SaveLoad::LoadList<std::string>(SaveLoad::SAVE_KEY::SESSION);
    // A good install id is enough to keep the player's user. If only the user id or token is bad,
    // both stay empty and WithSession signs in again under the same install id.
    if (saved.size() == 3 && saved[0].size() == 36) {
        st.session.installId = saved[0];
        if (Network::IsValidObjectId(saved[1]) && PlausibleToken(saved[2])) {
            st.session.userId = saved[1];
            st.session.token = saved[2];
        }
        return;
    }
    // An empty list is taken as a first run and gives no warning.
    if (!saved.empty()) engine::Log::PlatformWarn("net: the saved sign-in is unreadable; signing in anew");
    st.session = {.installId = NewInstallId()};
    // Saved before any sign-in is sent, so a run that ends early still leaves the same install id
    // for the next one.
    SaveSession();
}

void LogFailure(const std::string& _what, const RestReply& _reply) {
    // While offline every Call ends this way, so these replies are kept out of the log.
    if (_reply.kind == RestReply::Kind::Offline) return;
    engine::Log::PlatformWarn("net: " + _what + ": " + RestReply::KindName(_reply.kind) + " (" +
                              _reply.message + ")");
}

engine::HttpRequestId SendNow(const std::string& _method, const std::string& _path,
                              const engine::RestQuery& _query, const std::optional<nlohmann::json>& _body,
                              const std::string& _token, ReplyFn _done) {
    const uint64_t generation = S().generation;
    // The callback needs the id that Send returns only after the callback has been built, hence
    // the shared box. The reply must come after Send has returned, when the box is filled and the
    // id is in the set.
    auto id = std::make_shared<engine::HttpRequestId>(0);
    *id = Rest().Send(Endpoint(), _method, _path, _query, _body, _token, Network::s_requestTimeout,
                      [generation, id, done = std::move(_done)](const RestReply& _reply) {
                          if (generation != S().generation) return;
                          S().inFlight.erase(*id);
                          done(_reply);
                      });
    S().inFlight.insert(*id);
    return *id;
}

// Runs everyone who waited for the sign-in; null means success. The flag is cleared and the list
// moved out first, because a callback may start another request: it can then begin a new sign-in,
// and the loop does not walk a list that is growing.
void FinishSignIn(const RestReply* _failure) {
    State& st = S();
    st.signingIn = false;
    const std::vector<SessionFn> waiting = std::move(st.waiting);
    st.waiting.clear();
    for (const SessionFn& fn : waiting)
        fn(_failure);
}

// With a token at hand the callback runs at once, inside this call; otherwise it waits for the
// sign-in. Three requests made without a session share one POST to /users and go on in the order
// they came.
void WithSession(SessionFn _next) {
    LoadSession();
    State& st = S();
    if (!st.session.token.empty()) {
        _next(nullptr);
        return;
    }
    st.waiting.push_back(std::move(_next));
    if (st.signingIn) return;
    st.signingIn = true;
    const nlohmann::json body = {{"authData", {{"anonymous", {{"id", st.session.installId}}}}}};
    SendNow("POST", "/users", {}, body, "", [](const RestReply& _reply) {
        RestReply reply = _reply;
        if (reply.Ok()) {
            const auto id = reply.body.find("objectId");
            const auto token = reply.body.find("sessionToken");
            if (id != reply.body.end() && id->is_string() &&
                Network::IsValidObjectId(id->get<std::string>()) && token != reply.body.end() &&
                token->is_string() && PlausibleToken(token->get<std::string>())) {
                S().session.userId = id->get<std::string>();
                S().session.token = token->get<std::string>();
                SaveSession();
                engine::Log::Info("net: signed in");
                FinishSignIn(nullptr);
                return;
            }
            // A successful answer without a usable id and token is turned into a failure, so the
            // waiting requests are not sent without a session.
            reply.kind = RestReply::Kind::Malformed;
            reply.message = "sign-in answer without a user";
        }
        LogFailure("sign-in", reply);
        FinishSignIn(&reply);
    });
}

// The user id is a key of the ACL, so call this only once a session exists.
nlohmann::json OwnerAcl() {
    return {{"*", {{"read", true}}}, {S().session.userId, {{"read", true}, {"write", true}}}};
}

void SendWithSession(const std::string& _method, const std::string& _path, const engine::RestQuery& _query,
                     const std::optional<nlohmann::json>& _body, Auth _auth, bool _mayRetry, ReplyFn _done) {
    WithSession([=](const RestReply* _failure) {
        if (_failure) {
            _done(*_failure);
            return;
        }
        // The ACL goes into a copy made for this try. The retry starts from the untouched body and
        // gets the ACL of the user then signed in.
        std::optional<nlohmann::json> body = _body;
        if (_auth == Auth::SessionNewRecord && body) (*body)["ACL"] = OwnerAcl();
        SendNow(_method, _path, _query, body, S().session.token, [=](const RestReply& _reply) {
            if (_reply.kind == RestReply::Kind::InvalidSession && _mayRetry) {
                // The token expired or was revoked: one new sign-in, one more try.
                engine::Log::PlatformWarn("net: the session expired; signing in again");
                // The empty token is what makes WithSession sign in again. Passing false for the
                // retry flag ends the chain: a second InvalidSession goes to the caller.
                S().session.token.clear();
                S().session.userId.clear();
                SendWithSession(_method, _path, _query, _body, _auth, false, _done);
                return;
            }
            _done(_reply);
        });
    });
}
} // namespace

void Call(const std::string& _method, const std::string& _path, const engine::RestQuery& _query,
          const std::optional<nlohmann::json>& _body, Auth _auth, ReplyFn _done) {
    ++Network::s_isNetwork;
    const uint64_t generation = S().generation;
    const std::string what = _method + " " + _path;
    // Wraps the caller's completion for all paths. The count goes up once per Call and down once
    // here, however many sends the sign-in and retry take. Posted offline answers are not in
    // inFlight, so after a Reset it is the generation test that stops them.
    ReplyFn finish = [generation, what, done = std::move(_done)](const RestReply& _reply) {
        if (generation != S().generation) return;
        if (!_reply.Ok()) LogFailure(what, _reply);
        if (done) done(_reply);
        CountDone();
    };
    if (!Network::s_isOnline) {
        engine::HttpClient::Main().Post([finish] {
            RestReply reply;
            reply.kind = RestReply::Kind::Offline;
            reply.message = "offline";
            finish(reply);
        });
        return;
    }
    if (_auth == Auth::None)
        SendNow(_method, _path, _query, _body, "", std::move(finish));
    else
        SendWithSession(_method, _path, _query, _body, _auth, true, std::move(finish));
}

void Answer(std::function<void()> _fn) {
    ++Network::s_isNetwork;
    const uint64_t generation = S().generation;
    engine::HttpClient::Main().Post([generation, fn = std::move(_fn)] {
        if (generation != S().generation) return;
        if (fn) fn();
        CountDone();
    });
}

void Reset() {
    State& st = S();
    for (engine::HttpRequestId id : st.inFlight)
        Rest().Cancel(id);
    // Replaces the whole state, which also drops the callbacks waiting for a sign-in. Only the
    // generation carries over, one higher: completions that captured 1 find 2 and return.
    st = State{.generation = st.generation + 1};
}

} // namespace network_detail
