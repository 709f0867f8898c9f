// The desktop host at 750x1334 under a software renderer, through the real launch path (the
// loading scene, then "MainScene"): seconds from the host's construction to the first presented
// frame of the interactive title, the longest frame in the seconds after it, the frame that opens a
// screen of every sword picture and item icon (at once, or once the host had time to make them
// ahead), the longest frame through a run start, and frames per second on the title and in a run
// (with and without its world pass). Run under Xvfb with Mesa's llvmpipe:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1024x1400x24 -noreset"
//   build/release/bench/bench_RenderBench
// -noreset matters: every benchmark opens and closes its own window, and an X server that resets
// when its last client leaves refuses the next one for a moment ("x11 not available"; such a start
// is retried) and runs slower after. -a picks a display no other server holds. LP_NUM_THREADS=1 gives one
// rasterizer thread (Mesa reads it when the first context is made, so it is set for the whole process).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/desktop/ScratchFolder.h"

#include "app/desktop/DemoScene.h"
#include "engine/app/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/util/ResourceManager.h"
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

// Through the loading scene to the first presented frame where the title's start plate can be
// touched. The main scene is built at the end of a frame, so that frame has not drawn it yet: the
// frame after it is the first to show the title (and pays for its first draws).
StartedHost StartToTitle() {
    StartedHost s;
    // Each start makes its art afresh, as a new process would; the cache outlives hosts.
    engine::Resources::ClearCache();
    Clock::time_point begin;
    // An X server started without -noreset refuses connections for a moment after the previous
    // host's window closed: that is the environment, so such a start is tried again, untimed.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        s.error.clear();
        begin = Clock::now();
        s.host = std::make_unique<engine::sdl::DesktopHost>(BenchOptions());
        if (s.host->Start(s.error)) break;
        s.host.reset();
    }
    if (!s.host) return s;
    for (int i = 0; i < 600 && !TitleIsInteractive(*s.host); ++i)
        s.host->Frame();
    if (!TitleIsInteractive(*s.host)) {
        s.error = "the title never became interactive";
        return s;
    }
    s.host->Frame();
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

// A grid of every sword picture and item icon on the title's canvas, as a list screen shows them.
void OpenScreenOfAllPictures(engine::sdl::DesktopHost& host) {
    engine::Scene* scene = host.app().scene();
    engine::GameObject* canvas = scene->Find("Canvas");
    engine::GameObject* screen = scene->CreateUIObject("AllPictures", canvas->transform());
    std::vector<std::string> paths; // the sword pictures are among them
    for (const auto& entry : ResourceManager::PreloadList())
        if (entry.kind == ResourceManager::RES_KIND::TEXTURE) paths.push_back(entry.path);
    constexpr int kColumns = 16;
    constexpr float kCell = 46.0f;
    for (size_t i = 0; i < paths.size(); ++i) {
        engine::GameObject* cell = scene->CreateUIObject("Picture", screen->transform());
        auto* rt = cell->rectTransform();
        rt->sizeDelta = {kCell - 2.0f, kCell - 2.0f};
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        rt->SetAnchoredPosition({(static_cast<float>(col) - kColumns / 2.0f + 0.5f) * kCell,
                                 500.0f - static_cast<float>(row) * kCell});
        cell->AddComponent<engine::ui::Image>()->sprite = engine::Resources::Load<engine::Texture>(paths[i]);
    }
}

// The frame that opens that screen, right after the title (arg 0: the art is still to be made) or
// after a few seconds of title frames (the host made it ahead in their spare time).
void BM_OpenScreenOfAllPictures(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    const int framesBefore = static_cast<int>(state.range(0));
    double worst = 0.0, worstAfter = 0.0;
    for (auto _ : state) {
        StartedHost s = StartToTitle();
        if (!s.error.empty()) {
            state.SkipWithError(s.error.c_str());
            return;
        }
        for (int i = 0; i < framesBefore; ++i)
            s.host->Frame();
        OpenScreenOfAllPictures(*s.host);
        const Clock::time_point t0 = Clock::now();
        s.host->Frame();
        const double seconds = Seconds(Clock::now() - t0);
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
        // The frames that show the screen after it must not be long either.
        for (int i = 0; i < 30; ++i) {
            const Clock::time_point f0 = Clock::now();
            s.host->Frame();
            worstAfter = std::max(worstAfter, Seconds(Clock::now() - f0));
        }
    }
    // The bound is on every such frame, not on their mean.
    state.counters["worstFrame_ms"] = worst * 1000.0;
    state.counters["worstFrameAfter_ms"] = worstAfter * 1000.0;
}
BENCHMARK(BM_OpenScreenOfAllPictures)
    ->ArgName("titleFramesBefore")
    ->Arg(0)
    ->Arg(150)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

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

// A few seconds into a run: the island, the sea, the player, the gauges. False (the benchmark
// skipped with the reason) when the run could not be reached.
bool StartRun(benchmark::State& state, StartedHost& s) {
    if (!HaveDisplay(state)) return false;
    s = StartToTitle();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return false;
    }
    engine::sdl::DesktopHost& host = *s.host;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (!Press(host, "Canvas/OpeningLayer/TouchStart")) {
        state.SkipWithError("no start plate on the title");
        return false;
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
        return false;
    }
    for (int i = 0; i < 60; ++i)
        host.Frame();
    return true;
}

// The longest frame from the title's first through the start touch, the run start and ten seconds
// of the run: loading the islands and their beasts must not make one long either.
void BM_LongestFrameThroughARunStart(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    double worst = 0.0;
    for (auto _ : state) {
        StartedHost s = StartToTitle();
        if (!s.error.empty()) {
            state.SkipWithError(s.error.c_str());
            return;
        }
        engine::sdl::DesktopHost& host = *s.host;
        GameCommonManager* hub = GameCommonManager::GetInstance();
        auto timed = [&] {
            const Clock::time_point t0 = Clock::now();
            host.Frame();
            worst = std::max(worst, Seconds(Clock::now() - t0));
        };
        if (!Press(host, "Canvas/OpeningLayer/TouchStart")) {
            state.SkipWithError("no start plate on the title");
            return;
        }
        for (int i = 0; i < 3000 && hub->m_startStep < 13; ++i)
            timed();
        bool answered = false;
        for (int i = 0; i < 300 && !answered; ++i) {
            timed();
            answered = Press(host, "Canvas/Tutorial_HP/OK");
        }
        for (int i = 0; i < 300; ++i)
            timed();
        state.SetIterationTime(worst);
    }
    state.counters["worstFrame_ms"] = worst * 1000.0;
}
BENCHMARK(BM_LongestFrameThroughARunStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RunFrame(benchmark::State& state) {
    StartedHost s;
    if (StartRun(state, s)) MeasureFrames(state, *s.host);
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The same frames with the cameras drawing nothing (a plain clear, no layers, so no world-space
// canvas either): the game, the screen canvases and the present still run, so the difference to
// BM_RunFrame is the world pass.
void BM_RunFrameWithoutWorld(benchmark::State& state) {
    StartedHost s;
    if (!StartRun(state, s)) return;
    for (engine::Camera* cam : engine::Camera::allCameras()) {
        cam->cullingMask = 0;
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
    }
    MeasureFrames(state, *s.host);
}
BENCHMARK(BM_RunFrameWithoutWorld)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The hosts here play on a save of their own, never the player's.
    const bench::ScratchFolder scratch;
    if (scratch.path().empty()) {
        std::fprintf(stderr, "no temporary folder for the benchmark's save\n");
        return 1;
    }
    scratch.UseForGameFolders();
    // The software renderer unless the caller chose otherwise.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    app::RegisterDemoScene();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
