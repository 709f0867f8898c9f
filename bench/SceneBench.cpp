// Scene object churn: objects spawned and destroyed while a population lives, and tearing a scene
// down. A destroy must cost the same whatever the number of objects around it.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// Like a beast or an effect: a routine and a repeating delayed call that die with it.
class Busy : public Component {
protected:
    void Start() override {
        StartCoroutine(Tick());
        InvokeRepeating("Blink", 0.5f, 0.5f, [this] { ++m_blinks; });
    }

private:
    Routine Tick() {
        for (;;)
            co_await Wait(0.2f);
    }
    int m_blinks = 0;
};

GameObject* Spawn(Scene& s, int i) {
    GameObject* obj = s.CreateGameObject("Spawned");
    obj->transform()->SetPosition({static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)});
    obj->AddComponent<Busy>();
    GameObject* child = s.CreateGameObject("Part", obj->transform());
    child->AddComponent<Busy>();
    return obj;
}

struct EmptyScene {
    EmptyScene()
        : host((SceneManager::Register(
                    "SceneBench", [](Scene&) {}, false),
                "SceneBench"),
               1.0f / 30.0f) {}
    HeadlessHost host;
};

// 20 spawned and the 20 oldest destroyed every second frame, among `range(0)` living objects (each
// with a routine and a repeating delayed call). With `timeFrames` off only the spawns, the destroys
// and the end of the frame where they take effect are timed; the two frames between are stepped
// untimed, since what every living object costs a frame is FrameBench's.
enum class Timed { Churn, ChurnAndFrames, ChurnFromCold };

// Bigger than the last-level cache: reading it through leaves nothing of the scene cached.
void EvictCaches() {
    static std::vector<char> sweep(64 << 20, 1);
    long sum = 0;
    for (size_t i = 0; i < sweep.size(); i += 64) sum += sweep[i];
    benchmark::DoNotOptimize(sum);
}

void RunChurn(benchmark::State& state, Timed timed) {
    const bool timeFrames = timed == Timed::ChurnAndFrames;
    EmptyScene b;
    Scene& s = b.host.scene();
    std::deque<GameObject*> alive;
    const int population = static_cast<int>(state.range(0));
    for (int i = 0; i < population; ++i)
        alive.push_back(Spawn(s, i));
    b.host.Step(2);
    int next = population;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            Destroy(alive.front());
            alive.pop_front();
            alive.push_back(Spawn(s, next++));
        }
        if (timeFrames) {
            b.host.Step(2);
            continue;
        }
        s.EndOfFrame();
        state.PauseTiming();
        b.host.Step(2);
        if (timed == Timed::ChurnFromCold) EvictCaches();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(s.ObjectCount());
}

void BM_SpawnDestroyChurn(benchmark::State& state) { RunChurn(state, Timed::Churn); }
BENCHMARK(BM_SpawnDestroyChurn)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same churn with nothing cached when each round begins, whatever the population. Among 100
// objects those destroyed were last touched a few frames ago, among 10,000 a thousand frames ago;
// from cold both pay the same misses, so what is left of the difference is work that grows with
// the number of objects.
void BM_SpawnDestroyChurnFromCold(benchmark::State& state) { RunChurn(state, Timed::ChurnFromCold); }
BENCHMARK(BM_SpawnDestroyChurnFromCold)->Arg(100)->Arg(10000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The same churn with the two frames timed too: what a frame of such a scene costs in all.
void BM_SpawnDestroyChurnFrames(benchmark::State& state) { RunChurn(state, Timed::ChurnAndFrames); }
BENCHMARK(BM_SpawnDestroyChurnFrames)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A scene of `range(0)` bodies in triggers (plus their routines) built and torn down.
void BM_SceneTeardown(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>("Teardown");
        for (int i = 0; i < pairs; ++i) {
            const glm::vec3 at(static_cast<float>(i % 50) * 4.0f, 0.0f, static_cast<float>(i / 50) * 4.0f);
            GameObject* gate = scene->CreateGameObject("Gate");
            gate->transform()->SetPosition(at);
            gate->AddComponent<BoxCollider>(glm::vec3(2.0f))->SetIsTrigger(true);
            GameObject* walker = scene->CreateGameObject("Walker");
            walker->transform()->SetPosition(at);
            walker->AddComponent<SphereCollider>(0.5f);
            walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
            walker->AddComponent<Busy>();
        }
        scene->RunStarts();
        scene->RunPhase(FramePhase::Physics);
        state.ResumeTiming();
        scene.reset();
    }
}
BENCHMARK(BM_SceneTeardown)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
