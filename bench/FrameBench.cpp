// Cost of one frame of the app loop with a full population of scripted objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

namespace {

using namespace engine;

// A component with a per-frame step, a looping routine and an endless tween, like a wandering animal.
class Wanderer : public Component {
public:
    float m_heading = 0.0f;

protected:
    void Start() override {
        StartCoroutine(Think());
        DOLocalMove(transform(), transform()->localPosition() + glm::vec3(0, 1, 0), 1.0f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    void Update() override {
        m_heading += 0.1f;
        transform()->SetLocalEulerAngles({0.0f, m_heading, 0.0f});
    }

private:
    Routine Think() {
        for (;;) {
            co_await Wait(0.25f);
            m_heading = -m_heading;
        }
    }
};

void BuildPopulation(Scene& s) {
    for (int i = 0; i < 100; ++i) {
        auto* obj = s.CreateGameObject("Wanderer");
        obj->transform()->SetPosition({static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10)});
        obj->AddComponent<Wanderer>();
    }
}

void BM_FrameWith100ScriptedObjects(benchmark::State& state) {
    SceneManager::Register("BenchPopulation", BuildPopulation, false);
    HeadlessHost host("BenchPopulation", 1.0f / 30.0f);
    host.Step(2);
    for (auto _ : state) host.Step(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWith100ScriptedObjects);

} // namespace

BENCHMARK_MAIN();
