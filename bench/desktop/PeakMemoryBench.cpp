// Peak memory of the game's desktop process through a run, as the operating system counts it for the
// finished process: the loading scene, the title, the start touch, the first tutorial and half a
// minute of play, at 750x1334 with Mesa's llvmpipe on one rasterizer thread and the mixer on a silent
// device. Each run is a new process, so nothing one leaves behind counts for the next. Under Xvfb:
//   xvfb-run -a -s "-screen 0 1024x1400x24" build/release/bench/bench_PeakMemoryBench
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/desktop/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using bench::ScratchFolder;
using Clock = std::chrono::steady_clock;

// Taps that start the run and answer its first tutorial once each shows, then a walk.
std::string RunScript() {
    std::string s;
    for (int f = 30; f < 400; f += 15)
        s += std::to_string(f) + " tap-path Canvas/OpeningLayer/TouchStart\n";
    for (int f = 300; f < 900; f += 15)
        s += std::to_string(f) + " tap-path Canvas/Tutorial_HP/OK\n";
    s += "1000 drag 375 300 375 500 60\n";
    s += "1210 quit\n";
    return s;
}

struct RunResult {
    long peakKb = 0;
    double seconds = 0.0;
    std::string error;
};

RunResult RunGame(const ScratchFolder& dir, const fs::path& script) {
    RunResult r;
    const std::string program = DRIFTBLADE_GAME_BINARY;
    std::vector<std::string> args = {program,  "--size",   "750x1334",      "--fixed-dt",
                                     "0.0333", "--script", script.string(), "--uncapped"};
    const Clock::time_point begin = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        r.error = "fork failed";
        return r;
    }
    if (pid == 0) {
        setenv("LP_NUM_THREADS", "1", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir.UseForGameFolders();
        // Its output is not ours to print.
        if (FILE* devnull = std::fopen("/dev/null", "w")) {
            dup2(fileno(devnull), STDOUT_FILENO);
            dup2(fileno(devnull), STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        r.error = "lost the game's process";
        return r;
    }
    r.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        r.error = "the game did not finish its run (status " + std::to_string(status) + ")";
        return r;
    }
    r.peakKb = usage.ru_maxrss; // kilobytes on Linux
    return r;
}

void BM_PeakMemoryOfARun(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    ScratchFolder dir;
    if (dir.path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path script = dir.path() / "run.txt";
    std::ofstream(script) << RunScript();
    long peak = 0;
    for (auto _ : state) {
        const RunResult r = RunGame(dir, script);
        if (!r.error.empty()) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        peak = std::max(peak, r.peakKb);
        state.SetIterationTime(r.seconds);
    }
    state.counters["peakRss_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_PeakMemoryOfARun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
