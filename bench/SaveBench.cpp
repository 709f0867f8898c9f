// Loading and writing a large save: a registry and kill list of many entries, as a long-played
// install (or a hostile file) holds. Loading must stay linear in the entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"

namespace {

namespace fs = std::filesystem;

// Builds the two dictionaries with `entries` items each, plus one plain number. Sword keys run
// from 1 without gaps, while kill keys are multiples of 7 and so leave gaps.
std::map<std::string, engine::SaveValue> LargeSave(int entries) {
    engine::IntStringDict swords;
    engine::IntIntDict kills;
    for (int i = 0; i < entries; ++i) {
        swords.Set(i + 1, "ResourceID" + std::to_string(i % 40) + "/@Name剣/@Level3/@IsShowList1/@");
        kills.Set(i * 7, i);
    }
    return {{"someFile?tag=KEY_WEAPON_INFO_LIST", std::move(swords)},
            {"someFile?tag=KEY_KILL_ENEMY_INFO_LIST", std::move(kills)},
            {"someFile?tag=KEY_HIGH_SCORE", 1234}};
}

void BM_ParseLargeSave(benchmark::State& state) {
    // Serialized once before the loop, so only parsing is timed.
    const std::string bytes = engine::SaveStore::Serialize(LargeSave(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A fresh map each round makes Parse fill it from empty. Freeing the previous result falls
        // inside the timed loop as well.
        std::map<std::string, engine::SaveValue> out;
        benchmark::DoNotOptimize(engine::SaveStore::Parse(bytes, out));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseLargeSave)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// From the file on disk, as the game starts.
void BM_LoadLargeSaveFile(benchmark::State& state) {
    // A sink that drops every message keeps log output from adding to the timings.
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    // The process id keeps two benchmark processes running at once out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("driftblade-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    {
        engine::SaveStore writer(folder / "someFile");
        // With automatic flushing off, the file is written by the one Flush below instead of after
        // individual Sets.
        writer.SetAutoFlush(false);
        for (auto& [tag, value] : LargeSave(static_cast<int>(state.range(0))))
            writer.Set(tag, std::move(value));
        writer.Flush();
    }
    for (auto _ : state) {
        // A new store for each round has nothing loaded yet, so Load has to go to the file again.
        engine::SaveStore store(folder / "someFile");
        store.Load();
        benchmark::DoNotOptimize(store.GetIntStringDict("someFile?tag=KEY_WEAPON_INFO_LIST"));
    }
    state.SetComplexityN(state.range(0));
    fs::remove_all(folder);
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_LoadLargeSaveFile)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// One event's keys in one batch: the cost of the single write at the scope's end.
void BM_BatchedRunEndWrite(benchmark::State& state) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    const fs::path folder = fs::temp_directory_path() / ("driftblade-bench-b-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    engine::SaveStore store(folder / "someFile");
    // The large content is put in before timing, so each timed write carries it along with the
    // three small keys.
    for (auto& [tag, value] : LargeSave(static_cast<int>(state.range(0))))
        store.Set(tag, std::move(value));
    int day = 0;
    for (auto _ : state) {
        // Lives until the end of the loop body, so the write it triggers there is part of the
        // measured time.
        engine::SaveStore::Batch batch(store);
        // Counting the day up gives all three keys a new value each round (1, 1 and 10 in the
        // first), so no round stores what is already there.
        store.Set("someFile?tag=KEY_DAYS", static_cast<float>(++day));
        store.Set("someFile?tag=KEY_MY_BEST_WEAPON_ID", day);
        store.Set("someFile?tag=KEY_HIGH_SCORE", day * 10);
    }
    fs::remove_all(folder);
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_BatchedRunEndWrite)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
