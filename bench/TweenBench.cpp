// Cost of the tween system per frame with many live tweens.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/headless/HeadlessHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Members are built in order, so the host exists before the scene and outlives it. The constructor
// makes the scene current before a benchmark creates objects or tweens, and the destructor deletes
// it while it is still current, then clears the pointer.
struct BenchScene {
    HeadlessHost host{"", 1.0f / 60.0f};
    std::unique_ptr<Scene> scene = std::make_unique<Scene>("bench");
    BenchScene() { Scene::SetCurrent(scene.get()); }
    ~BenchScene() {
        scene.reset();
        Scene::SetCurrent(nullptr);
    }
};

// 1000 endless transform tweens (moves, spins, scales) advanced once per iteration.
void BM_TweenFrame1000(benchmark::State& state) {
    BenchScene b;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform* t = b.scene->CreateGameObject("o")->transform();
        // With 1000 objects this gives 334 moves, 333 spins and 333 scales.
        switch (i % 3) {
        case 0:
            DOMove(t, {static_cast<float>(i), 5, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            // Relative and incremental together add 180 degrees every 0.5 s without turning back,
            // and the linear ease keeps the speed even from loop to loop.
            DOLocalRotate(t, {0, 180, 0}, 0.5f, RotateMode::FastBeyond360)
                .SetRelative()
                .SetLoops(-1, LoopType::Incremental)
                .SetEase(Ease::Linear);
            break;
        default:
            DOScale(t, 2.0f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
            break;
        }
    }
    // Looked up once here, so the timed loop holds only the Advance call.
    TweenSystem& system = b.scene->System<TweenSystem>();
    for (auto _ : state)
        system.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFrame1000)->Arg(1000);

// 1000 endless sequences of two moves and a callback each.
void BM_SequenceFrame1000(benchmark::State& state) {
    BenchScene b;
    const int count = static_cast<int>(state.range(0));
    int calls = 0;
    for (int i = 0; i < count; ++i) {
        Transform* t = b.scene->CreateGameObject("o")->transform();
        // One loop lasts 0.8 s, or about 48 frames. All sequences start together, so their
        // callbacks fall due in the same frame.
        Tweens::NewSequence()
            .Append(DOMoveY(t, 1.0f, 0.4f))
            .Append(DOMoveY(t, 0.0f, 0.4f))
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(-1);
    }
    TweenSystem& system = b.scene->System<TweenSystem>();
    for (auto _ : state)
        system.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    // Keeps the counter, and so the work of the callbacks, from being optimized away.
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SequenceFrame1000)->Arg(1000);

// Making and finishing short tweens: what a busy UI frame costs.
void BM_CreateAndFinish(benchmark::State& state) {
    BenchScene b;
    Transform* t = b.scene->CreateGameObject("o")->transform();
    TweenSystem& system = b.scene->System<TweenSystem>();
    for (auto _ : state) {
        // The duration is zero, so the single Advance below can finish the whole batch.
        for (int i = 0; i < 100; ++i)
            DOScale(t, 1.1f, 0.0f);
        system.Advance(0.1f, 0.1f);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndFinish);

} // namespace

BENCHMARK_MAIN();
