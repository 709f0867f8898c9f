// The desktop host at 750x1334 under a software renderer, through the real launch path (the
// loading scene, then "MainScene"): seconds from the host's construction to the first interactive
// title frame, the longest frame in the seconds after it, and frames per second on the title and
// in a run. Run under Xvfb with Mesa's llvmpipe, e.g.
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1024x1400x24" build/release/bench/bench_RenderBench
// and with LP_NUM_THREADS=1 for one rasterizer thread (Mesa reads it when the first context is made,
// so it is set for the whole process).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/desktop/DemoScene.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/ui/Button.h"
#include "game/hub/GameCommonManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

engine::sdl::DesktopOptions BenchOptions() {
    engine::sdl::DesktopOptions o;
    o.scene = "LoadingScene";
    o.fallbackScene = app::kDemoSceneName;
    o.windowSize = {750, 1334};
    o.uncapped = true;
    o.mute = true;
    o.fixedDelta = 1.0f / 30.0f;
    return o;
}

bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("no display: run under xvfb-run");
    return false;
}

engine::GameObject* Active(engine::sdl::DesktopHost& host, const std::string& path) {
    engine::Scene* s = host.app().scene();
    engine::GameObject* o = s ? s->Find(path) : nullptr;
    return o && o->activeInHierarchy() ? o : nullptr;
}

bool TitleIsInteractive(engine::sdl::DesktopHost& host) {
    return engine::SceneManager::ActiveSceneName() == "MainScene" && GameCommonManager::GetInstance() &&
           Active(host, "Canvas/OpeningLayer/TouchStart");
}

// Presses a button as a finished tap would.
bool Press(engine::sdl::DesktopHost& host, const std::string& path) {
    engine::GameObject* o = Active(host, path);
    auto* button = o ? o->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) return false;
    button->onClick.Invoke();
    return true;
}

struct StartedHost {
    std::unique_ptr<engine::sdl::DesktopHost> host;
    double secondsToTitle = 0.0;
    std::string error;
};

// Through the loading scene to the first frame where the title's start plate can be touched.
StartedHost StartToTitle() {
    StartedHost s;
    const Clock::time_point begin = Clock::now();
    s.host = std::make_unique<engine::sdl::DesktopHost>(BenchOptions());
    if (!s.host->Start(s.error)) return s;
    for (int i = 0; i < 600 && !TitleIsInteractive(*s.host); ++i)
        s.host->Frame();
    if (!TitleIsInteractive(*s.host)) s.error = "the title never became interactive";
    s.secondsToTitle = Seconds(Clock::now() - begin);
    return s;
}

void BM_ColdStartToTitle(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    double worst = 0.0;
    for (auto _ : state) {
        StartedHost s = StartToTitle();
        if (!s.error.empty()) {
            state.SkipWithError(s.error.c_str());
            return;
        }
        state.SetIterationTime(s.secondsToTitle);
        // The frames after the title appears: preloading must not make any of them long.
        for (int i = 0; i < 90; ++i) {
            const Clock::time_point t0 = Clock::now();
            s.host->Frame();
            worst = std::max(worst, Seconds(Clock::now() - t0));
        }
    }
    state.counters["worstFrameAfterTitle_ms"] = worst * 1000.0;
}
BENCHMARK(BM_ColdStartToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void MeasureFrames(benchmark::State& state, engine::sdl::DesktopHost& host) {
    for (auto _ : state)
        host.Frame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TitleFrame(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    StartedHost s = StartToTitle();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    for (int i = 0; i < 60; ++i)
        s.host->Frame(); // past the first uploads
    MeasureFrames(state, *s.host);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// A few seconds into a run: the island, the sea, the player, the gauges.
void BM_RunFrame(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    StartedHost s = StartToTitle();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    engine::sdl::DesktopHost& host = *s.host;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (!Press(host, "Canvas/OpeningLayer/TouchStart")) {
        state.SkipWithError("no start plate on the title");
        return;
    }
    for (int i = 0; i < 3000 && hub->m_startStep < 13; ++i)
        host.Frame();
    bool answered = false;
    for (int i = 0; i < 300 && !answered; ++i) {
        host.Frame();
        answered = Press(host, "Canvas/Tutorial_HP/OK");
    }
    if (!answered) {
        state.SkipWithError("the run did not reach its first tutorial");
        return;
    }
    for (int i = 0; i < 60; ++i)
        host.Frame();
    MeasureFrames(state, host);
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The software renderer unless the caller chose otherwise.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    app::RegisterDemoScene();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
