#pragma once
// The real local backend (backend/start) for the `backend` label: its address and keys come from
// backend/.data/client.env, which the start script writes. Each MainSceneRun has a save folder of
// its own, so each is one install with its own anonymous user.
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/net/RestClient.h"
#include "engine/settings/Settings.h"
#include "game/screens/Network.h"
#include "scenario/MainSceneRun.h"

namespace backendtest {

inline std::map<std::string, std::string> ReadEnvFile(const std::string& _path) {
    std::map<std::string, std::string> values;
    std::ifstream in(_path);
    for (std::string line; std::getline(in, line);)
        if (const size_t eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

// The game's settings pointed at the local backend; false (with a failure) when it was not started.
inline bool UseLocalBackend() {
    const auto env = ReadEnvFile(std::string(DRIFTBLADE_BACKEND_DIR) + "/.data/client.env");
    if (!env.count("DRIFTBLADE_CLIENT_KEY")) {
        ADD_FAILURE() << "the local backend is not running: start it with backend/start (scripts/test does)";
        return false;
    }
    engine::Settings::Set("backend_url", env.at("DRIFTBLADE_BACKEND_URL"));
    engine::Settings::Set("application_id", env.at("DRIFTBLADE_APPLICATION_ID"));
    engine::Settings::Set("client_key", env.at("DRIFTBLADE_CLIENT_KEY"));
    return true;
}

inline engine::RestEndpoint Endpoint() {
    return {.baseUrl = engine::Settings::Get("backend_url"),
            .applicationId = engine::Settings::Get("application_id"),
            .clientKey = engine::Settings::Get("client_key")};
}

// Steps the scene until the predicate holds, giving the network real time; false after _seconds.
inline bool PumpUntil(MainSceneRun& _run, const std::function<bool()>& _pred, double _seconds = 20.0) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(_seconds);
    while (!_pred()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        _run.host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

inline bool PumpUntilIdle(MainSceneRun& _run, double _seconds = 20.0) {
    return PumpUntil(
        _run, [] { return !Network::IsWaitingNetwork(); }, _seconds);
}

// One request outside the game, as the operator's tools or another player's client would send it.
inline engine::RestReply Direct(const std::string& _method, const std::string& _path,
                                const std::optional<nlohmann::json>& _body = std::nullopt,
                                const std::string& _session = "", const engine::RestQuery& _query = {},
                                bool _master = false) {
    engine::HttpClient http;
    engine::RestClient rest(&http);
    std::optional<engine::RestReply> reply;
    engine::RestEndpoint endpoint = Endpoint();
    if (_master) {
        // The operator's key, read from the backend's own data folder: never part of the game.
        std::ifstream in(std::string(DRIFTBLADE_BACKEND_DIR) + "/.data/keys.json");
        const nlohmann::json keys = nlohmann::json::parse(in, nullptr, false);
        engine::HttpRequest request{.method = _method,
                                    .url = engine::RestClient::BuildUrl(endpoint, _path, _query)};
        request.headers = {{"X-Parse-Application-Id", endpoint.applicationId},
                           {"X-Parse-Master-Key", keys.value("masterKey", "")},
                           {"Content-Type", "application/json"}};
        if (_body) request.body = _body->dump();
        http.Send(request, [&](const engine::HttpResponse& r) { reply = engine::RestClient::Interpret(r); });
    } else {
        rest.Send(endpoint, _method, _path, _query, _body, _session, 10.0,
                  [&](const engine::RestReply& r) { reply = r; });
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!reply && std::chrono::steady_clock::now() < giveUp) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return reply.value_or(engine::RestReply{});
}

// A fresh anonymous user of its own: its user id and session token.
inline std::pair<std::string, std::string> SignInAnother(const std::string& _installId) {
    const engine::RestReply r =
        Direct("POST", "/users", nlohmann::json{{"authData", {{"anonymous", {{"id", _installId}}}}}});
    return {r.body.value("objectId", ""), r.body.value("sessionToken", "")};
}

} // namespace backendtest
