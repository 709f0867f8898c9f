// The desktop host at 750x1334 under a software renderer: seconds from start to the first frame on
// screen, and frames per second of the main scene (the demo scene when the game has none yet).
// Run under Xvfb with Mesa's llvmpipe, e.g.
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1024x1400x24" build/release/bench/bench_RenderBench
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/desktop/DemoScene.h"
#include "engine/app/SceneManager.h"
#include "engine/sdl/DesktopHost.h"

namespace {

engine::sdl::DesktopOptions BenchOptions() {
    engine::sdl::DesktopOptions o;
    o.scene = "MainScene";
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

void BM_StartupToFirstFrame(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    for (auto _ : state) {
        engine::sdl::DesktopHost host(BenchOptions());
        std::string error;
        if (!host.Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        host.Frame();
        state.SetIterationTime(host.secondsToFirstFrame());
    }
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MainSceneFrame(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    engine::sdl::DesktopHost host(BenchOptions());
    std::string error;
    if (!host.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 60; ++i)
        host.Frame(); // past the loading frames and first uploads
    for (auto _ : state)
        host.Frame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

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
