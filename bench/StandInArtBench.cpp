// The stand-in art and sound that are made on first use: what a screen pays in its first frame
// when it shows every sword picture and icon at once and nothing was made ahead, against the
// longest slice the desktop host spends making them ahead (its per-frame budget, at least one
// asset), and the dearest single clip, which bounds a slice that holds one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "content/audio/SoundClips.h"
#include "content/resources/ResourceStandIns.h"
#include "engine/resources/DeferredAssets.h"
#include "engine/resources/Resources.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ResourceManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Fresh, unmade assets for every preloaded texture path.
std::vector<std::shared_ptr<engine::Texture>> LoadPreloadedTextures() {
    engine::Resources::ClearCache();
    engine::DeferredAssets::Clear();
    std::vector<std::shared_ptr<engine::Texture>> out;
    for (const auto& entry : ResourceManager::PreloadList())
        if (entry.kind == ResourceManager::RES_KIND::TEXTURE)
            if (auto t = engine::Resources::Load<engine::Texture>(entry.path)) out.push_back(std::move(t));
    return out;
}

// FNV-1a over every picture's pixels, in load order.
uint32_t Checksum(const std::vector<std::shared_ptr<engine::Texture>>& _textures) {
    uint32_t h = 2166136261u;
    for (const auto& t : _textures)
        for (uint8_t b : t->pixels())
            h = (h ^ b) * 16777619u;
    return h;
}

void BM_PaintAllArtInOneFrame(benchmark::State& state) {
    content::RegisterResourceStandIns();
    size_t count = 0;
    uint32_t checksum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto textures = LoadPreloadedTextures();
        count = textures.size();
        state.ResumeTiming();
        for (const auto& t : textures)
            benchmark::DoNotOptimize(t->pixels().data());
        state.PauseTiming();
        checksum = Checksum(textures);
        state.ResumeTiming();
    }
    state.counters["textures"] = static_cast<double>(count);
    // The same pictures as before a change to the painting, or not.
    char label[32];
    std::snprintf(label, sizeof label, "pixels %08x", checksum);
    state.SetLabel(label);
}
BENCHMARK(BM_PaintAllArtInOneFrame)->Unit(benchmark::kMillisecond);

// The same art made ahead in 4 ms slices, as a host with spare frame time does: the time is the
// whole warm-up, the counters its longest slice and how many frames it takes.
void BM_PaintAllArtAhead(benchmark::State& state) {
    content::RegisterResourceStandIns();
    double worst = 0.0;
    int slices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto textures = LoadPreloadedTextures();
        state.ResumeTiming();
        slices = 0;
        while (engine::DeferredAssets::PendingTextures() > 0) {
            const Clock::time_point t0 = Clock::now();
            benchmark::DoNotOptimize(engine::DeferredAssets::PaintFor(std::chrono::milliseconds(4)));
            worst = std::max(worst, Ms(Clock::now() - t0));
            ++slices;
        }
    }
    state.counters["worstSlice_ms"] = worst;
    state.counters["slices"] = slices;
}
BENCHMARK(BM_PaintAllArtAhead)->Unit(benchmark::kMillisecond);

void BM_SynthesiseEveryClip(benchmark::State& state) {
    content::RegisterSoundClips();
    std::vector<std::string> paths;
    for (int i = 0; i < static_cast<int>(AudioManager::ID_SE::NUM); ++i)
        paths.push_back(content::SoundEffectPath(static_cast<AudioManager::ID_SE>(i)));
    for (const std::string& file : AudioManager::m_BGMfileName)
        paths.push_back(AudioManager::BGM_PATH + file);
    double dearest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::ClearCache();
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        for (const std::string& p : paths)
            clips.push_back(engine::Resources::Load<engine::AudioClip>(p));
        state.ResumeTiming();
        for (const auto& c : clips) {
            if (!c) continue;
            const Clock::time_point t0 = Clock::now();
            benchmark::DoNotOptimize(c->data().data());
            dearest = std::max(dearest, Ms(Clock::now() - t0));
        }
    }
    state.counters["clips"] = static_cast<double>(paths.size());
    state.counters["dearestClip_ms"] = dearest;
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
