// The real main scene, headless at 1/30 s, on a fixed seed: a frame on day 12 (reached by sleeping)
// with the day's own layout and with every island filled to its maximum of beasts and items, timed
// frame by frame (median and p99, the object count beside them), and a whole game day of play from
// the first tutorial. Later populations (the boss, cats, placed items) are measured here too.
//   build/release/bench/bench_MainSceneBench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Time.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/EnemyPopManager.h"
#include "game/characters/GageManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemPopManager.h"
#include "game/screens/ButtonManager.h"
#include "game/world/EndingLayer.h"
#include "game/world/HomeManager.h"
#include "game/world/IslandManager.h"
#include "game/world/NextDayInfoLayer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 30.0f;
constexpr uint32_t kSeed = 12345u;
constexpr int kDay = 12;

// An empty save of the run's own in a temporary folder, as the headless program plays on.
class ScratchSave {
public:
    ScratchSave() {
        std::string dir = (std::filesystem::temp_directory_path() / "driftblade-bench-XXXXXX").string();
        if (!mkdtemp(dir.data())) return;
        m_dir = dir;
        m_store = std::make_unique<engine::SaveStore>(m_dir / "someFile");
        m_store->Load();
        SaveLoad::SetStore(m_store.get());
        SaveLoad::ResetStatics();
        // An install that has accepted the terms, so the title's start plate is not covered by them.
        SaveLoad::Save(SaveLoad::SAVE_KEY::IS_NETWORK_AGREE, true);
        SaveLoad::Save(SaveLoad::SAVE_KEY::IS_FIRST_BOOT_ONECE, 1);
    }
    ~ScratchSave() {
        SaveLoad::SetStore(nullptr);
        SaveLoad::ResetStatics();
        m_store.reset();
        std::error_code ec;
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
    }
    ScratchSave(const ScratchSave&) = delete;
    ScratchSave& operator=(const ScratchSave&) = delete;
    bool ok() const { return m_store != nullptr; }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<engine::SaveStore> m_store;
};

struct Run {
    Run() : seeded((engine::Random::Seed(kSeed), true)), host("MainScene", kFrame) {}
    bool seeded;
    ScratchSave save;
    engine::HeadlessHost host;
    GameCommonManager* hub = nullptr;
    std::string error;

    bool Fail(std::string _why) {
        error = std::move(_why);
        return false;
    }

    // The title's start touch, the run start and the first tutorial answered.
    bool Start() {
        if (!save.ok()) return Fail("no temporary folder for the save");
        host.Step(2);
        hub = GameCommonManager::GetInstance();
        if (!hub || !host.Tap("Canvas/OpeningLayer/TouchStart")) return Fail("no start plate on the title");
        if (!host.RunUntil([this] { return hub->m_startStep >= 13; }, 100000)) return Fail("no run start");
        host.StepSeconds(0.5f);
        if (!host.Tap("Canvas/Tutorial_HP/OK")) return Fail("no first tutorial");
        return true;
    }

    // Into the house, a night's sleep with food enough for it, and out again once the day stands.
    bool SleepOneNight() {
        HomeManager* home = hub->m_homeManager.Get();
        hub->Player->transform()->SetPosition(home->transform()->position() + glm::vec3(0.0f, 0.5f, 0.0f));
        if (!host.RunUntil([&] { return home->m_isInHouse && hub->IsGamePause(); }, 120))
            return Fail("the player did not get into the house on day " + std::to_string(hub->m_passDay) +
                        (hub->IsGamePause() ? " (paused)" : "") + (home->m_isInHouse ? " (in)" : ""));
        host.StepSeconds(1.0f);
        Eat();
        const int day = hub->m_passDay;
        NextDayInfoLayer* screen = hub->m_nextDayInfoLayer.Get();
        hub->m_buttonManager->OnClick_sleep();
        if (!screen->IsRunning()) return Fail("no night");
        host.StepSeconds(4.6f);
        screen->Close();
        if (!host.RunUntil([&] { return !screen->IsRunning(); }, 600)) return Fail("the night did not end");
        if (hub->m_passDay != day + 1) return Fail("the night did not start a day");
        // The fifth morning with a weak sword brings the rescue, which asks whether to go on: yes.
        host.StepSeconds(1.5f);
        if (hub->m_endingLayer->m_isShowLayer) {
            host.StepSeconds(4.0f);
            for (int i = 0; i < 30 && !host.Find("Canvas/GeneralPopup"); ++i) {
                host.Tap("Canvas/EndingLayer/MainText");
                host.StepSeconds(0.5f);
            }
            if (!host.Tap("Canvas/GeneralPopup/OK")) return Fail("the rescue did not ask to go on");
        } else {
            hub->m_buttonManager->OnClick_exitHome();
        }
        if (!host.RunUntil([&] { return !hub->IsGamePause(); }, 120)) return Fail("the player stayed in");
        // Out of the doorway, so the next walk in is a new enter.
        hub->Player->transform()->SetPosition(home->transform()->position() + glm::vec3(0.0f, 0.5f, -9.0f));
        host.StepSeconds(1.0f);
        return true;
    }

    // A full meter and a full stock, as eating at home gives; it also lets the player sleep.
    void Eat() { hub->m_gageManager->STAHeal(4.0f * hub->GetPlayer()->GetCharaStatus()->MaxSTA, false); }

    bool ReachDay(int _day) {
        while (hub->m_passDay < _day)
            if (!SleepOneNight()) return false;
        return true;
    }

    // Every island but home gets beasts up to its maximum and items up to its maximum.
    void FillIslands() {
        EnemyPopManager* beasts = hub->m_enemyPopManager.Get();
        ItemPopManager* items = hub->m_ItemPopManager.Get();
        for (const auto& ref : std::vector(hub->m_islandManager->m_createIslandList)) {
            if (!ref || !ref->m_islandInfo || ref->m_islandInfo->m_isLandID == IslandManager::HOME_ISLAND_ID)
                continue;
            IslandInfo& info = *ref->m_islandInfo;
            while (info.m_nowEnemyNum < info.m_maxEnemyNum) {
                ++info.m_nowEnemyNum;
                beasts->PopEnemyByRand(ref.Get(), false);
            }
            items->PopIfNumUnder(info.m_isLandID, true);
        }
    }

    int ItemCount() const {
        int n = 0;
        for (const auto& [island, list] : hub->m_ItemPopManager->GetPopItemByIsland())
            for (const auto& item : list)
                n += item ? 1 : 0;
        return n;
    }
};

double Percentile(std::vector<double> _v, double _p) {
    if (_v.empty()) return 0.0;
    std::sort(_v.begin(), _v.end());
    const size_t i = std::min(_v.size() - 1, static_cast<size_t>(_p * static_cast<double>(_v.size())));
    return _v[i];
}

// Frames of day 12 on the home beach, after the fall of what was spawned has settled; arg 1 fills
// every island first.
void BM_Day12Frame(benchmark::State& state) {
    Run run;
    if (!run.Start() || !run.ReachDay(kDay)) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    if (state.range(0) != 0) run.FillIslands();
    run.Eat();
    run.host.StepSeconds(3.0f);
    std::vector<double> ms;
    ms.reserve(4096);
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        run.host.Step();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    GameCommonManager* hub = run.hub;
    state.counters["day"] = hub->m_passDay;
    state.counters["objects"] = static_cast<double>(run.host.scene().ObjectCount());
    state.counters["beasts"] = hub->m_enemyManager->GetEnemyNum();
    state.counters["items"] = run.ItemCount();
    state.counters["triggerPairs"] =
        static_cast<double>(run.host.scene().System<engine::PhysicsWorld>().triggerPairCount());
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["paused"] = hub->IsGamePause();
}
// 1,800 frames: a minute of game time, well inside the day.
BENCHMARK(BM_Day12Frame)->ArgName("filled")->Arg(0)->Arg(1)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// A game day of play from the first tutorial (101 s of game time, the evening tutorial answered), as
// the headless program plays it.
void BM_GameDay(benchmark::State& state) {
    for (auto _ : state) {
        Run run;
        if (!run.Start()) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        const Clock::time_point t0 = Clock::now();
        const float begin = engine::Time::time;
        bool answered = false;
        while (engine::Time::time - begin < 101.0f) {
            run.host.Step();
            if (!answered && run.hub->IsGamePause() && run.host.Find("Canvas/Tutorial_go_home")) {
                run.host.StepSeconds(0.5f);
                answered = run.host.Tap("Canvas/Tutorial_go_home/Close");
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        state.counters["objects"] = static_cast<double>(run.host.scene().ObjectCount());
    }
}
BENCHMARK(BM_GameDay)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
