// Cost of one frame of the app loop with a full population of scripted objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/render/Renderer.h"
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
        // Game code looks its neighbours up every frame.
        if (auto* r = GetComponent<MeshRenderer>()) r->enabled();
    }

private:
    Routine Think() {
        for (;;) {
            co_await Wait(0.25f);
            m_heading = -m_heading;
        }
    }
};

int s_population = 100;

// Wanderers live in groups on islands, as the world will hold them: three levels deep.
void BuildPopulation(Scene& s) {
    GameObject* island = s.CreateGameObject("Island");
    GameObject* group = nullptr;
    for (int i = 0; i < s_population; ++i) {
        if (i % 50 == 0) group = s.CreateGameObject("Group", island->transform());
        auto* obj = s.CreateGameObject("Wanderer", group->transform());
        obj->transform()->SetPosition({static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10)});
        obj->AddComponent<MeshFilter>();
        obj->AddComponent<MeshRenderer>();
        obj->AddComponent<Wanderer>();
    }
}

void BM_FrameWithScriptedObjects(benchmark::State& state) {
    s_population = static_cast<int>(state.range(0));
    SceneManager::Register("BenchPopulation", BuildPopulation, false);
    HeadlessHost host("BenchPopulation", 1.0f / 30.0f);
    host.Step(2);
    for (auto _ : state) host.Step(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithScriptedObjects)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
