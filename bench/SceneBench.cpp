// Scene object churn: objects spawned and destroyed while a population lives, and tearing a scene
// down. A destroy must cost the same whatever the number of objects around it.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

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
void RunChurn(benchmark::State& state, bool timeFrames) {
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
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(s.ObjectCount());
}

void BM_SpawnDestroyChurn(benchmark::State& state) { RunChurn(state, false); }
BENCHMARK(BM_SpawnDestroyChurn)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same churn with the two frames timed too: what a frame of such a scene costs in all.
void BM_SpawnDestroyChurnFrames(benchmark::State& state) { RunChurn(state, true); }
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
