// Reading input scripts: a typical hand-written script, one drag line of a given length (the
// longest a line may be, and one far past it, which is turned down), and a script written out of
// frame order. The fuzzer's speed on scripts follows these costs.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/InputScript.h"

namespace {

const char* const kTypical = "# start, answer the first tutorial, drag with a second finger resting\n"
                             "2   tap-path Canvas/OpeningLayer/TouchStart\n"
                             "140 tap-path Canvas/Tutorial_HP/OK\n"
                             "150 down 120 300 1\n"
                             "152 drag 375 500 520 420 6\n"
                             "165 up 1\n"
                             "170 press Escape\n"
                             "200 hold Up\n"
                             "230 release Up\n"
                             "240 text サバイバー\n"
                             "250 screenshot /tmp/shot.png\n";

void BM_ParseTypicalScript(benchmark::State& state) {
    for (auto _ : state) {
        engine::InputScript script;
        std::string error;
        benchmark::DoNotOptimize(script.Parse(kTypical, error));
    }
}
BENCHMARK(BM_ParseTypicalScript)->Unit(benchmark::kMicrosecond);

void BM_ParseDragLine(benchmark::State& state) {
    const std::string line = "10 drag 100 100 600 900 " + std::to_string(state.range(0)) + " 1\n";
    size_t commands = 0;
    for (auto _ : state) {
        engine::InputScript script;
        std::string error;
        benchmark::DoNotOptimize(script.Parse(line, error));
        commands = script.commands().size();
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_ParseDragLine)->Arg(6)->Arg(600)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Forty drags written from the last frame to the first: the commands need sorting.
void BM_ParseScriptOutOfOrder(benchmark::State& state) {
    std::string text;
    for (int i = 40; i > 0; --i)
        text += std::to_string(i * 100) + " drag 100 100 600 900 60 " + std::to_string(i % 8) + "\n";
    for (auto _ : state) {
        engine::InputScript script;
        std::string error;
        benchmark::DoNotOptimize(script.Parse(text, error));
    }
}
BENCHMARK(BM_ParseScriptOutOfOrder)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
