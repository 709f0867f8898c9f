#pragma once
// What a headless main scene needs around it: a save file of its own, the game's random source
// seeded, and the platform switches the scene changes (developer log, reachability, settings) put
// back afterwards. By default the player has accepted the terms and the device is online, with a
// backend address on which nothing listens: requests fail at once and reach no server.
// Declare it before the host that builds the scene.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/services/Services.h"
#include "engine/settings/Settings.h"
#include "game/core/save/SaveLoad.h"
#include "unit/core/TempSaveStore.h"
#include "unit/net/TestHttpServer.h"

class MainSceneSandbox {
public:
    static constexpr uint32_t kSeed = 12345u;

    struct Options {
        bool termsAccepted = true;
        bool online = true;
    };

    MainSceneSandbox() : MainSceneSandbox(Options{}, kSeed) {}
    MainSceneSandbox(Options _options, uint32_t _seed)
        : m_logWasOn(engine::Log::IsEnabled()), m_reachabilityWas(engine::Services::Get().reachability) {
        engine::Random::Seed(_seed);
        if (_options.termsAccepted) {
            SaveLoad::Save(SaveLoad::SAVE_KEY::IS_NETWORK_AGREE, true);
            SaveLoad::Save(SaveLoad::SAVE_KEY::IS_FIRST_BOOT_ONECE, 1);
        }
        engine::Services::Get().reachability = std::make_shared<engine::FakeReachability>(_options.online);
        engine::Settings::Set("backend_url",
                              "http://127.0.0.1:" + std::to_string(testutil::TestHttpServer::ClosedPort()) +
                                  "/parse");
    }
    ~MainSceneSandbox() {
        engine::Log::SetEnabled(m_logWasOn);
        engine::Services::Get().reachability = m_reachabilityWas;
        engine::Settings::Reload();
    }
    MainSceneSandbox(const MainSceneSandbox&) = delete;
    MainSceneSandbox& operator=(const MainSceneSandbox&) = delete;

    engine::FakeReachability& Reachability() {
        return static_cast<engine::FakeReachability&>(*engine::Services::Get().reachability);
    }

private:
    bool m_logWasOn;
    std::shared_ptr<engine::Reachability> m_reachabilityWas;

public:
    TempSaveStore save;
};
