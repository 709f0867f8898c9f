/*
 * Checks how coroutines and delayed calls started on a component advance with the frames of a
 * scene. A test starts routines or calls on a Host, drives time with the fixture's Frame, and
 * reads a log or counter to see what ran and in which frame. Routines run up to their first wait
 * inside StartCoroutine; after that they move only when Frame ticks the scheduler. Waits may count
 * game time, real time, frames, a condition or the end of another routine. The coroutines hold
 * references to the tests' locals, so a log must outlive the last resume that writes to it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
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
    // Declared before the scene, so it is built first and destroyed last.
    HeadlessHost host{"", 0.1f};
    ScopedScene scene{"test"};
    // Runs one frame of the scene the way the app loop does.
    void Frame(float dt) {
        // Time moves before anything is ticked, so a wait that falls due within dt resumes in this
        // same frame. Routines tick before delayed calls, and destruction lands last. An exception
        // from a tick skips the steps after it.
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

// With 0.1 s frames the 0.25 s wait is still pending at 0.2 s and ends at 0.3 s. NextFrame then
// holds the last entry back for one more frame, and the handle stops running as the body returns.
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
    // Four halved frames give 0.2 s, short of 0.25 s; the fifth reaches it exactly, and that is
    // enough to resume.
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
        // Total time is now 0.6 s, well past the 0.25 s wait, so a routine that was merely paused
        // would have logged its 2.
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

// Awaiting a child starts it at once and continues the parent in the tick in which the child ends.
// One frame therefore logs 11 from the first child, 20 from the parent and 30 from the second
// child.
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
    // One 0.3 s frame ends the other routine's timed wait but leaves it in NextFrame, so its
    // handle is still running and the waiter must stay suspended.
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
    // The references are parameters, so the coroutine frame keeps them itself; captures would live
    // in the lambda object, which would then have to outlive the routine.
    auto body = [](bool& f, int& s) -> Routine {
        co_await Until([&] { return f; });
        s = 1;
        f = false;
        co_await Until([&] { return f; });
        s = 2;
    };
    c->StartCoroutine(body(flag, stage));
    // The first condition already held, so the body ran through it inside StartCoroutine without
    // any frame. It then cleared the flag, and the second Until has to poll.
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
    // The call is due in this frame, at 0.3 s. The frame after it shows that it does not run
    // again.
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
    // The body passes its first wait in this frame, so the exception leaves through the routine
    // tick and Frame itself, not through StartCoroutine.
    EXPECT_THROW(Frame(0.1f), std::runtime_error);
    std::vector<int> log;
    c->StartCoroutine(Steps(log));
    for (int i = 0; i < 5; ++i)
        Frame(0.1f);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(scene->Routines().Count(), 0u) << "finished routines are cleaned up";
}

} // namespace

namespace {

Routine LogAfter(std::vector<int>& log, int id, float seconds) {
    co_await Wait(seconds);
    log.push_back(id);
}

Routine LogNextFrame(std::vector<int>& log, int id) {
    co_await NextFrame();
    log.push_back(id);
}

Routine LogAfterRealtime(std::vector<int>& log, int id, float seconds) {
    co_await WaitRealtime(seconds);
    log.push_back(id);
}

// Routines that come due in one frame resume in the order they were started, whatever kind of
// wait they were in and however early each came due.
TEST_F(RoutineTest, RoutinesDueInOneFrameResumeInStartOrder) {
    auto* c = scene->CreateGameObject("a")->AddComponent<Host>();
    std::vector<int> log;
    c->StartCoroutine(LogAfter(log, 1, 0.2f));   // due at frame 2
    c->StartCoroutine(LogAfter(log, 2, 0.05f));  // due at frame 1
    Frame(0.1f);
    EXPECT_EQ(log, std::vector<int>{2});
    c->StartCoroutine(LogNextFrame(log, 3));    // due at frame 2
    c->StartCoroutine(LogAfter(log, 4, 0.1f));   // started later with a shorter wait, due at frame 2
    c->StartCoroutine(LogAfterRealtime(log, 5, 0.1f));
    // At 0.2 s four different waits end together: 1 and 4 by game time, 3 by frame count and 5 by
    // real time.
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<int>{2, 1, 3, 4, 5}));
    EXPECT_EQ(scene->Routines().Count(), 0u);
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTheTimeScaleAndGameWaitsFreezeAtZero) {
    auto* c = scene->CreateGameObject("a")->AddComponent<Host>();
    std::vector<int> log;
    c->StartCoroutine(LogAfter(log, 1, 0.25f));
    c->StartCoroutine(LogAfterRealtime(log, 2, 0.25f));
    Time::timeScale = 0.0f;
    for (int i = 0; i < 3; ++i)
        Frame(0.1f);
    // Three frames at scale 0 add 0.3 s of real time and no game time, so only the realtime wait
    // is over.
    EXPECT_EQ(log, std::vector<int>{2});
    Time::timeScale = 1.0f;
    Frame(0.1f);
    EXPECT_EQ(log.size(), 1u) << "the frozen frames did not count";
    // Game time has counted from zero since the scale was restored: 0.1 s, 0.2 s, then 0.3 s,
    // which passes the 0.25 s wait.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<int>{2, 1}));
}

// Many waiting routines stopped before they come due are let go, and the ones left still run.
TEST_F(RoutineTest, StoppedWaitingRoutinesAreLetGoAndTheRestRunOn) {
    auto* c = scene->CreateGameObject("a")->AddComponent<Host>();
    std::vector<int> log;
    std::vector<RoutineHandle> handles;
    // Waits of 10 to 16 s cannot come due within the 0.4 s this test runs, so each of these
    // routines is still waiting when it is stopped.
    for (int i = 0; i < 300; ++i)
        handles.push_back(c->StartCoroutine(LogAfter(log, i, 10.0f + static_cast<float>(i % 7))));
    auto* keeper = scene->CreateGameObject("b")->AddComponent<Host>();
    keeper->StartCoroutine(LogAfter(log, 1000, 0.3f));
    Frame(0.1f);
    for (auto& h : handles)
        c->StopCoroutine(h);
    // Counted before any further tick: stopping takes a routine out of the count at once, and just
    // the keeper is left.
    EXPECT_EQ(scene->Routines().Count(), 1u);
    for (int i = 0; i < 3; ++i)
        Frame(0.1f);
    EXPECT_EQ(log, std::vector<int>{1000});
    for (auto& h : handles)
        EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, RepeatingCallsKeepTheirRateAndOrderAndStopWithTheirOwner) {
    auto* a = scene->CreateGameObject("a")->AddComponent<Host>();
    auto* bObj = scene->CreateGameObject("b");
    auto* b = bObj->AddComponent<Host>();
    std::vector<std::string> log;
    b->InvokeRepeating("b", 0.1f, 0.2f, [&] { log.push_back("b"); });
    a->InvokeRepeating("a", 0.1f, 0.1f, [&] { log.push_back("a"); });
    int selfCancels = 0;
    a->InvokeRepeating("once", 0.1f, 0.1f, [&] {
        ++selfCancels;
        // Cancels the call from inside its own callback; the scheduler must cope with that while
        // it is ticking and not schedule the next repeat.
        a->CancelInvoke("once");
    });
    for (int i = 0; i < 3; ++i)
        Frame(0.1f);
    // b is due at 0.1 and 0.3 s, a at 0.1, 0.2 and 0.3 s. b was added first, so it leads in the
    // frames they share.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "a", "b", "a"})) << "added order within a frame";
    EXPECT_EQ(selfCancels, 1);
    EXPECT_FALSE(a->IsInvoking("once"));
    scene->Destroy(bObj);
    // The owner goes at the end of this frame, at 0.4 s. Its next call would have been at 0.5 s,
    // inside the two frames checked after the clear.
    Frame(0.1f);
    log.clear();
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(scene->Invokes().Count(), 1u);
}

TEST_F(RoutineTest, ACallThatThrowsReachesTheFrameAndTheOthersRunOn) {
    auto* c = scene->CreateGameObject("a")->AddComponent<Host>();
    int later = 0;
    c->Invoke("boom", 0.1f, [] { throw std::runtime_error("boom"); });
    c->InvokeRepeating("later", 0.1f, 0.1f, [&] { ++later; });
    EXPECT_THROW(Frame(0.1f), std::runtime_error);
    Frame(0.1f);
    // Two intervals have passed by now but the count is 1: the call that was cut off is run late,
    // not doubled to catch up.
    EXPECT_EQ(later, 1) << "the call the throw cut off runs in the next frame";
    Frame(0.1f);
    EXPECT_EQ(later, 2);
    EXPECT_TRUE(c->IsInvoking("later"));
    // A one-shot call is used up even when it throws; otherwise it would throw again in the
    // following frames.
    EXPECT_FALSE(c->IsInvoking("boom"));
}

} // namespace
