// Physics step cost with the population the islands reach: bodies standing in triggers, static
// scenery that must cost nothing, and the camera's occluder ray.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

using namespace engine;

// Adds to a tally owned by the benchmark function. All gates of a scene share the one pointer, so
// the total covers every pair.
struct StayCounter : Component {
    explicit StayCounter(long* n) : count(n) {}
    void OnTriggerStay(Collider*) override { ++*count; }
    long* count;
};

// Lays indices out in rows of 25 along x, with further rows along z: index 27 at spacing 4 gives
// (8, 0, 4).
glm::vec3 GridPoint(int i, float spacing) {
    return {static_cast<float>(i % 25) * spacing, 0.0f, static_cast<float>(i / 25) * spacing};
}

// `pairs` kinematic bodies each standing in its own trigger, plus static trees and a ground.
std::vector<Transform*> BuildPairs(Scene& s, int pairs, long* stays, int trees = 1000) {
    std::vector<Transform*> bodies;
    for (int i = 0; i < pairs; ++i) {
        const glm::vec3 at = GridPoint(i, 4.0f);
        GameObject* gate = s.CreateGameObject("Gate" + std::to_string(i));
        gate->transform()->SetPosition(at);
        gate->AddComponent<BoxCollider>(glm::vec3(2.0f))->SetIsTrigger(true);
        gate->AddComponent<StayCounter>(stays);
        GameObject* walker = s.CreateGameObject("Walker" + std::to_string(i));
        // The small offset starts each body inside its own trigger but off its centre.
        walker->transform()->SetPosition(at + glm::vec3(0.3f, 0, 0));
        walker->AddComponent<SphereCollider>(0.5f);
        // A kinematic body is not pulled down by gravity, so it stays in its trigger until a
        // benchmark moves it.
        walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
        bodies.push_back(walker->transform());
    }
    // Trees get a collider but no Rigidbody, which makes them static.
    for (int i = 0; i < trees; ++i) {
        GameObject* tree = s.CreateGameObject("Tree");
        tree->layer = Layers::kFirstUserLayer;
        // Half a grid step in x and z puts the trees between the gates: the first stands at (2, 0,
        // 2), its gate at the origin.
        tree->transform()->SetPosition(GridPoint(i, 4.0f) + glm::vec3(2.0f, 0, 2.0f));
        tree->AddComponent<BoxCollider>(glm::vec3(0.4f, 3.0f, 0.4f));
    }
    return bodies;
}

// The comma expression registers the empty scene first and then yields its name, so the scene is
// known by the time the host is constructed with it.
struct BenchScene {
    BenchScene()
        : host((SceneManager::Register(
                    "PhysicsBench", [](Scene&) {}, false),
                "PhysicsBench"),
               1.0f / 30.0f) {}
    HeadlessHost host;
};

void BM_TriggerPairsStanding(benchmark::State& state) {
    BenchScene b;
    long stays = 0;
    BuildPairs(b.host.scene(), static_cast<int>(state.range(0)), &stays);
    for (auto _ : state)
        b.host.Step();
    // Callbacks from all gates, averaged over the timed frames. It shows that the pairs really
    // were touching while the cost was measured.
    state.counters["stays/frame"] = static_cast<double>(stays) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TriggerPairsStanding)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_TriggerPairsWalking(benchmark::State& state) {
    BenchScene b;
    long stays = 0;
    std::vector<Transform*> walkers = BuildPairs(b.host.scene(), static_cast<int>(state.range(0)), &stays);
    float phase = 0.0f;
    for (auto _ : state) {
        // Every body moves every frame, in and out of its trigger.
        phase += 0.3f;
        // At 0.3 radians a frame, one swing takes about 21 frames and reaches 1.5 units to either
        // side. Positions are worked out afresh from the grid point, so no drift builds up.
        const float dx = 1.5f * std::sin(phase);
        for (size_t i = 0; i < walkers.size(); ++i)
            walkers[i]->SetPosition(GridPoint(static_cast<int>(i), 4.0f) + glm::vec3(dx, 0, 0));
        b.host.Step();
    }
    state.counters["stays/frame"] = static_cast<double>(stays) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TriggerPairsWalking)->Arg(500)->Unit(benchmark::kMicrosecond);

// 2,000 pairs of which only a few bodies walk, as on a busy island: the pairs that stand should
// cost no more than their Stay.
void BM_TriggerPairsFewWalking(benchmark::State& state) {
    BenchScene b;
    long stays = 0;
    std::vector<Transform*> walkers = BuildPairs(b.host.scene(), 2000, &stays);
    const size_t moving = static_cast<size_t>(state.range(0));
    // Spreads the moving bodies evenly over the grid: 2000 / 50 = 40, so walkers 0, 40, 80 and so
    // on move. The argument must lie between 1 and 2000, since a larger one gives a stride of 0
    // and the loop below would not end.
    const size_t spread = walkers.size() / moving;
    float phase = 0.0f;
    for (auto _ : state) {
        phase += 0.3f;
        const float dx = 1.5f * std::sin(phase);
        for (size_t i = 0; i < walkers.size(); i += spread)
            walkers[i]->SetPosition(GridPoint(static_cast<int>(i), 4.0f) + glm::vec3(dx, 0, 0));
        b.host.Step();
    }
    state.counters["stays/frame"] = static_cast<double>(stays) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TriggerPairsFewWalking)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_OccluderRayAll(benchmark::State& state) {
    BenchScene b;
    long stays = 0;
    BuildPairs(b.host.scene(), 500, &stays);
    // One untimed step keeps the first frame's work on the new objects out of the ray's cost.
    b.host.Step();
    // BuildPairs puts only the trees on this layer, so the mask selects them by a single bit.
    const int mask = 1 << Layers::kFirstUserLayer;
    size_t hitCount = 0;
    for (auto _ : state) {
        // Along the first row of trees at trunk height: it crosses all 25 of them.
        auto hits = Physics::RaycastAll({-5, 1, 2}, {1, 0, 0}, 120.0f, mask);
        // The first row's trees stand at x = 2, 6, up to 98, all at z = 2, and the ray runs from x
        // = -5 to 115. A counter other than 25 means the ray no longer measures what it was set up
        // for.
        hitCount = hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hitCount);
}
BENCHMARK(BM_OccluderRayAll)->Unit(benchmark::kMicrosecond);

// Static scenery that never moves must cost nothing per step: 16,000 trees around 100 pairs.
void BM_StaticTreesStep(benchmark::State& state) {
    BenchScene b;
    long stays = 0;
    BuildPairs(b.host.scene(), 100, &stays, static_cast<int>(state.range(0)));
    b.host.Step();
    for (auto _ : state)
        b.host.Step();
    // The extra 1 stands for the untimed step before the loop, whose Stay calls are in the tally
    // too.
    state.counters["stays/frame"] = static_cast<double>(stays) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_StaticTreesStep)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// Drops boxes onto a wavy triangle mesh, so the cost includes dynamic bodies against a mesh
// collider, which the kinematic pairs don't exercise.
void BM_DroppedItemsOnGround(benchmark::State& state) {
    BenchScene b;
    Scene& s = b.host.scene();
    GameObject* ground = s.CreateGameObject("Ground");
    std::vector<glm::vec3> v;
    std::vector<uint32_t> idx;
    const int n = 50;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            v.push_back({x * 2.0f - n, std::sin(x * 0.3f) * 0.5f, z * 2.0f - n});
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // Index of the quad's lowest corner; a row holds n + 1 = 51 vertices. Quad (0, 0)
            // gives triangles 0, 51, 1 and 1, 51, 52, both wound so that their normals point up.
            const uint32_t i = static_cast<uint32_t>(z * (n + 1) + x);
            idx.insert(idx.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
        }
    ground->AddComponent<MeshCollider>()->SetMesh(v, idx);
    std::vector<Rigidbody*> items;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        GameObject* item = s.CreateGameObject("Item");
        // Centres the items over the ground, which spans -50 to 50, and lifts them by 3: the first
        // starts at (-30, 3, -30).
        item->transform()->SetPosition(GridPoint(i, 3.0f) - glm::vec3(30, -3, 30));
        item->AddComponent<BoxCollider>(glm::vec3(0.5f));
        items.push_back(item->AddComponent<Rigidbody>());
    }
    // One item is thrown upward per frame, in turn. With 100 items each gets its next throw after
    // 100 frames, a little over three simulated seconds.
    int frame = 0;
    for (auto _ : state) {
        // Items keep being dropped: a few wake up each frame and fall again.
        items[static_cast<size_t>(frame++) % items.size()]->SetVelocity({0, 3, 0});
        b.host.Step();
    }
}
BENCHMARK(BM_DroppedItemsOnGround)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
