#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/ScopedScene.h"

using namespace engine;

namespace {

struct Host : Component {};

struct RoutineTest : ::testing::Test {
    HeadlessHost host{"", 0.1f};
    ScopedScene scene{"test"};
    // Runs one frame of the scene the way the app loop does.
    void Frame(float dt) {
        Time::Advance(dt);
        scene->RunStarts();
        scene->RunUpdates();
        scene->Routines().Tick();
        scene->Invokes().Tick();
        scene->EndOfFrame();
    }
};

Routine Steps(std::vector<int>& log) {
    log.push_back(1);
    co_await Wait(0.25f);
    log.push_back(2);
    co_await NextFrame();
    log.push_back(3);
}

TEST_F(RoutineTest, StartRunsToFirstWaitSynchronously) {
    auto* c = scene->CreateGameObject("a")->AddComponent<Host>();
    std::vector<int> log;
    auto h = c->StartCoroutine(Steps(log));
    EXPECT_EQ(log, std::vector<int>{1});
    EXPECT_TRUE(h.IsRunning());
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(log.size(), 1u);
    Frame(0.1f); // 0.3 s have passed
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WaitsFollowTheTimeScale) {
    auto* c = scene->CreateGameObject("a")->AddComponent<Host>();
    std::vector<int> log;
    c->StartCoroutine(Steps(log));
    Time::timeScale = 0.5f;
    for (int i = 0; i < 4; ++i)
        Frame(0.1f); // 0.2 s of game time
    EXPECT_EQ(log.size(), 1u);
    Frame(0.1f); // 0.25 s
    EXPECT_EQ(log.size(), 2u);
    Time::timeScale = 0.0f;
    for (int i = 0; i < 5; ++i)
        Frame(0.1f);
    EXPECT_EQ(log.size(), 3u) << "a frame wait does not depend on game time";
}

TEST_F(RoutineTest, DestroyedOrDeactivatedHostStopsItsRoutines) {
    for (bool destroy : {true, false}) {
        auto* obj = scene->CreateGameObject("a");
        auto* c = obj->AddComponent<Host>();
        std::vector<int> log;
        auto h = c->StartCoroutine(Steps(log));
        if (destroy)
            scene->Destroy(obj);
        else
            obj->SetActive(false);
        Frame(0.1f); // destruction lands at the end of this frame
        Frame(0.5f);
        EXPECT_EQ(log, std::vector<int>{1}) << (destroy ? "destroy" : "deactivate");
        EXPECT_FALSE(h.IsRunning());
        if (!destroy) {
            obj->SetActive(true);
            Frame(0.5f);
            EXPECT_EQ(log, std::vector<int>{1}) << "reactivation does not resume a stopped routine";
        }
    }
}

Routine Child(std::vector<int>& log, int id) {
    log.push_back(id);
    co_await Wait(0.1f);
    log.push_back(id + 1);
}

Routine Parent(std::vector<int>& log) {
    co_await Child(log, 10);
    log.push_back(20);
    co_await Child(log, 30);
    log.push_back(40);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    auto* c = scene->CreateGameObject("a")->AddComponent<Host>();
    std::vector<int> log;
    c->StartCoroutine(Parent(log));
    EXPECT_EQ(log, std::vector<int>{10});
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<int>{10, 11, 20, 30}));
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<int>{10, 11, 20, 30, 31, 40}));
}

Routine AwaitHandle(RoutineHandle other, bool& done) {
    co_await other;
    done = true;
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForAnotherComponentsRoutine) {
    auto* a = scene->CreateGameObject("a")->AddComponent<Host>();
    auto* b = scene->CreateGameObject("b")->AddComponent<Host>();
    std::vector<int> log;
    bool done = false;
    auto h = a->StartCoroutine(Steps(log));
    b->StartCoroutine(AwaitHandle(h, done));
    Frame(0.3f);
    EXPECT_FALSE(done);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, UntilContinuesAtOnceWhenTrueAndPollsOtherwise) {
    auto* c = scene->CreateGameObject("a")->AddComponent<Host>();
    bool flag = true;
    int stage = 0;
    auto body = [](bool& f, int& s) -> Routine {
        co_await Until([&] { return f; });
        s = 1;
        f = false;
        co_await Until([&] { return f; });
        s = 2;
    };
    c->StartCoroutine(body(flag, stage));
    EXPECT_EQ(stage, 1);
    Frame(0.1f);
    EXPECT_EQ(stage, 1);
    flag = true;
    Frame(0.1f);
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, InvokeRunsOnceAfterItsDelayAndCanBeCancelled) {
    auto* c = scene->CreateGameObject("a")->AddComponent<Host>();
    int a = 0, b = 0;
    c->Invoke("a", 0.25f, [&] { ++a; });
    c->Invoke("b", 0.25f, [&] { ++b; });
    EXPECT_TRUE(c->IsInvoking("b"));
    c->CancelInvoke("b");
    EXPECT_FALSE(c->IsInvoking("b"));
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(a, 0);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

} // namespace

namespace {

Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionInARoutineReachesTheFrameAndLeavesTheSchedulerUsable) {
    auto* c = scene->CreateGameObject("a")->AddComponent<Host>();
    c->StartCoroutine(Throws());
    EXPECT_THROW(Frame(0.1f), std::runtime_error);
    std::vector<int> log;
    c->StartCoroutine(Steps(log));
    for (int i = 0; i < 5; ++i)
        Frame(0.1f);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(scene->Routines().Count(), 0u) << "finished routines are cleaned up";
}

} // namespace
