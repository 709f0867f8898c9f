/*
 * Runs particle systems through hand-driven frames and checks how many particles live, where they
 * are and what state the system reports. The fixture owns a host and a scene; MakeBurst builds a
 * system with a single burst at time zero, a test then adjusts its settings, and Frame moves time
 * on and runs the scene steps. No particle exists before the first Frame, so settings changed
 * ahead of it still shape the burst. Expected counts come from burst size plus rate times elapsed
 * time, less the particles whose age has passed their lifetime.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessHost.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/ScopedScene.h"

using namespace engine;

namespace {

// Members are destroyed in reverse order, so the scene and its objects go before the host they
// were built under.
struct ParticleSystemTest : ::testing::Test {
    HeadlessHost host{"", 0.1f};
    ScopedScene scene{"particles"};
    // One frame of the scene as the app loop runs it (Update steps the systems).
    void Frame(float dt = 0.1f) {
        // Time moves first so that this frame's updates already see dt.
        Time::Advance(dt);
        scene->RunStarts();
        scene->RunUpdates();
        scene->EndOfFrame();
    }
    // A hit spark: one burst, no steady emission, no looping.
    ParticleSystem* MakeBurst(const std::string& name, int count, float lifetime,
                              Transform* parent = nullptr) {
        // Filled in by the lambda, because the lambda's own return value is the game object and
        // not the component.
        ParticleSystem* ps = nullptr;
        scene->Build([&] {
            GameObject* go = scene->CreateGameObject(name, parent);
            ps = go->AddComponent<ParticleSystem>();
            ps->main.duration = 0.5f;
            ps->main.looping = false;
            ps->main.startLifetime = lifetime;
            ps->emission.rateOverTime = 0.0f;
            // The burst is due at time 0, so it fires in the first frame after playback starts.
            ps->emission.bursts = {{0.0f, count}};
            return go;
        });
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstCountAndLifetimeEnd) {
    // The lifetime of 0.95 lies between two frame ends (0.9 and 1.0), so rounding in the summed
    // 0.1 steps can't change which frame the particles die in.
    ParticleSystem* ps = MakeBurst("hit", 12, 0.95f);
    EXPECT_TRUE(ps->isPlaying()); // playOnAwake
    EXPECT_EQ(ps->particleCount(), 0);
    Frame();
    EXPECT_EQ(ps->particleCount(), 12);
    for (int i = 0; i < 8; ++i)
        Frame();
    EXPECT_EQ(ps->particleCount(), 12); // 0.8 s old
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_FALSE(ps->isEmitting()); // the 0.5 s duration is over
    // Particles end their birth frame at age 0, so these two frames bring them to 0.9 and then
    // 1.0, past the 0.95 lifetime.
    Frame();
    Frame();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, RateEmitsOverTimeAndLoopsRepeatBursts) {
    ParticleSystem* ps = MakeBurst("aura", 5, 10.0f);
    ps->main.looping = true;
    ps->main.duration = 1.0f;
    ps->emission.rateOverTime = 8.0f;
    // 0.125 is exact in binary, so eight frames add up to exactly one 1 s cycle. The first gives 8
    // * 0.125 = 1 particle from the rate plus 5 from the burst.
    Frame(0.125f);
    EXPECT_EQ(ps->particleCount(), 6);
    for (int i = 0; i < 7; ++i)
        Frame(0.125f); // one cycle: 8 from the rate, 5 from the burst
    EXPECT_EQ(ps->particleCount(), 13);
    Frame(0.125f); // the next cycle begins with the burst again
    // 13 + 1 from the rate + 5 from the repeated burst. The 10 s lifetime keeps deaths out of the
    // sum.
    EXPECT_EQ(ps->particleCount(), 19);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieClearRemovesThem) {
    ParticleSystem* ps = MakeBurst("smoke", 4, 1.0f);
    ps->main.looping = true;
    ps->emission.rateOverTime = 20.0f;
    Frame();
    const int n = ps->particleCount();
    // 4 from the burst and 20 * 0.1 = 2 from the rate.
    EXPECT_EQ(n, 6);
    // Stop ends emission only. The particles already out keep the system alive until they expire
    // or Clear drops them.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Frame();
    EXPECT_EQ(ps->particleCount(), n); // no new ones
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    Frame();
    // Play after Stop starts from time zero, so the burst fires again: 4 + 2, as in the first
    // frame.
    EXPECT_EQ(ps->particleCount(), 6);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem* ps = MakeBurst("cap", 50, 5.0f);
    // The burst of 50 is cut to the 7 free places.
    ps->main.maxParticles = 7;
    Frame();
    EXPECT_EQ(ps->particleCount(), 7);
}

TEST_F(ParticleSystemTest, PauseFreezesAndTimeScaleZeroHolds) {
    ParticleSystem* ps = MakeBurst("p", 3, 0.25f);
    Frame();
    ps->Pause();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(ps->particleCount(), 3);
    // Play after Pause continues where the system was. A restart would fire the burst again and
    // give 6.
    ps->Play(); // resumes
    Time::timeScale = 0.0f;
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(ps->particleCount(), 3);
    // Back to normal speed, or the particles would never age. They have age 0 here, so the next
    // frames take them to 0.1, 0.2 and 0.3 against a lifetime of 0.25.
    Time::timeScale = 1.0f;
    Frame();
    Frame();
    EXPECT_EQ(ps->particleCount(), 3);
    Frame();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ChildrenPlayStopAndStayAliveTogether) {
    ParticleSystem* root = MakeBurst("effect", 2, 0.15f);
    ParticleSystem* child = MakeBurst("sparks", 3, 1.0f, root->transform());
    root->main.duration = 0.1f;
    child->main.duration = 0.1f;
    // Stop on the parent reaches the child system through the transform hierarchy.
    root->Stop();
    EXPECT_FALSE(child->isPlaying());
    child->main.playOnAwake = false;
    root->main.playOnAwake = false;
    root->Play(); // plays the child too
    EXPECT_TRUE(child->isPlaying());
    Frame();
    Frame();
    // After three frames the particles are 0.2 s old: past the root's 0.15 s lifetime, well within
    // the child's 1 s.
    Frame();
    EXPECT_EQ(root->particleCount(), 0);
    // Passing false asks about this system alone; the default also counts its children.
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive()); // the child's sparks still fly
    // Clear reaches the children too, otherwise the child's sparks would keep the root alive.
    root->Clear();
    EXPECT_FALSE(root->IsAlive());
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto make = [&](const char* name) {
        ParticleSystem* ps = MakeBurst(name, 20, 2.0f);
        ps->randomSeed = 42;
        ps->main.startSpeed = MinMaxFloat(1.0f, 4.0f);
        ps->shape.shapeType = ParticleSystemShapeType::Sphere;
        // The system already began playing when it was built, so it is stopped, emptied and played
        // again for the seed and shape to govern the whole run.
        ps->Stop();
        ps->Clear();
        ps->Play();
        return ps;
    };
    ParticleSystem* a = make("a");
    ParticleSystem* b = make("b");
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_EQ(a->particleCount(), 20);
    ASSERT_EQ(b->particleCount(), 20);
    // Guards the comparison below: if all particles sat on one point, equal positions would say
    // nothing about the seed.
    bool spread = false;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        if (glm::distance(a->particles()[i].position, a->particles()[0].position) > 0.01f) spread = true;
    }
    EXPECT_TRUE(spread);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindLocalOnesFollow) {
    ParticleSystem* world = MakeBurst("w", 1, 5.0f);
    ParticleSystem* local = MakeBurst("l", 1, 5.0f);
    for (ParticleSystem* ps : {world, local}) {
        // Without speed or shape a particle starts exactly at its system's origin, which allows
        // exact comparison.
        ps->main.startSpeed = 0.0f;
        ps->shape.enabled = false;
    }
    world->main.simulationSpace = ParticleSystemSimulationSpace::World;
    Frame();
    // The move comes after emission, so only the simulation space decides whether a particle goes
    // along.
    world->transform()->SetPosition({10, 0, 0});
    local->transform()->SetPosition({10, 0, 0});
    Frame();
    EXPECT_EQ(world->ParticleWorldPosition(world->particles()[0]), glm::vec3(0.0f));
    EXPECT_EQ(local->ParticleWorldPosition(local->particles()[0]), glm::vec3(10, 0, 0));
    local->transform()->SetLocalScale(glm::vec3(2.0f));
    EXPECT_FLOAT_EQ(local->ParticleWorldSize(local->particles()[0]), 2.0f);
}

TEST_F(ParticleSystemTest, GravityPullsDownAndColourFades) {
    ParticleSystem* ps = MakeBurst("drop", 1, 2.0f);
    ps->main.startSpeed = 0.0f;
    ps->shape.enabled = false;
    ps->main.gravityModifier = 1.0f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.end = colors::clear;
    Frame();
    // Ten frames after the birth frame the age is 1.0 of a 2.0 lifetime, so alpha is halfway from
    // 1 to 0. The bound on the fall is loose and doesn't fix the exact integration result.
    for (int i = 0; i < 10; ++i)
        Frame();
    const auto& p = ps->particles()[0];
    EXPECT_LT(p.position.y, -3.0f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndReactivationReplays) {
    ParticleSystem* ps = MakeBurst("glow", 3, 5.0f);
    Frame();
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    Frame();
    // Three and not six: the old particles went with the deactivation and the burst fired anew.
    EXPECT_EQ(ps->particleCount(), 3);
}

} // namespace
