// The application loop: the order of one frame, exact headless frame times and the input model.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// One log shared by every probe, so the order of its entries is the call order across systems,
// components and callbacks. It outlives a single test, which is why SetUp clears it.
std::vector<std::string> g_log;

struct PhaseProbe : SceneSystem {
    void OnPhase(FramePhase phase, Scene&) override {
        static const char* names[] = {"input", "physics", "tweens", "render"};
        // The phase value is used as the index, so the names must stay in the order of FramePhase.
        g_log.push_back(names[static_cast<int>(phase)]);
    }
};

struct Dying : Component {
    void OnDestroy() override { g_log.push_back("destroy"); }
};

// Never returns: it logs once when started, then once in each frame that resumes it.
Routine EveryFrame() {
    for (;;) {
        g_log.push_back("routine");
        co_await NextFrame();
    }
}

struct Stepper : Component {
    float value = 0.0f;
    void Start() override {
        g_log.push_back("start");
        StartCoroutine(EveryFrame());
        // A 0.1 s frame spans ten of these 0.01 s intervals, yet the expected list holds a single
        // "invoke": a repeating call runs at most once a frame.
        InvokeRepeating("tick", 0.0f, 0.01f, [] { g_log.push_back("invoke"); });
        // Ten seconds keeps the tween running through the three 0.1 s frames of the order test, so
        // OnUpdate still fires in the frame being checked.
        Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 10.0f).OnUpdate([] {
            g_log.push_back("tween");
        });
    }
    void Update() override { g_log.push_back("update"); }
    void LateUpdate() override { g_log.push_back("late"); }
};

struct AppFrameTest : ::testing::Test {
    void SetUp() override {
        g_log.clear();
        SceneManager::Register(
            "FrameOrder",
            [](Scene& s) {
                s.System<PhaseProbe>();
                s.CreateGameObject("Stepper")->AddComponent<Stepper>();
            },
            false);
    }
};

TEST_F(AppFrameTest, OneFrameRunsItsStepsInTheFixedOrder) {
    HeadlessHost host("FrameOrder", 0.1f);
    host.Step(2); // the first frame also starts routines, delayed calls and tweens
    g_log.clear();

    Scene& scene = host.scene();
    scene.CreateGameObject("Doomed")->AddComponent<Dying>();
    // Destruction is deferred. Were OnDestroy called here, the clear below would drop its entry
    // and the comparison would miss "destroy", which is expected last, after "render".
    scene.Destroy(scene.Find("Doomed"));
    g_log.clear();
    host.Step();
    const std::vector<std::string> expected = {"input",  "physics", "update", "routine", "invoke",
                                               "tweens", "tween",   "late",   "render",  "destroy"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(AppFrameTest, HeadlessFramesTakeExactlyTheGivenTimeAndTheScaleAppliesToGameTimeOnly) {
    HeadlessHost host("FrameOrder", 0.1f);
    host.Frame(1.7f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 1.7f) << "one long frame, not split and not capped";
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.7f);

    // A static that outlasts the host, so it is set back to 1 at the end. The checks between are
    // EXPECTs, which let the test go on to that reset even when one fails.
    Time::timeScale = 0.5f;
    host.Frame(0.2f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.2f);
    // Game time adds 1.7 and the halved 0.2, giving 1.8; unscaled time adds 1.7 and 0.2, giving
    // 1.9.
    EXPECT_FLOAT_EQ(Time::time, 1.8f);
    EXPECT_FLOAT_EQ(Time::unscaledTime, 1.9f);
    Time::timeScale = 1.0f;
}

TEST_F(AppFrameTest, KeysHeldDownAndUp) {
    HeadlessHost host("FrameOrder", 0.1f);
    // One frame each: act feeds the input before the step, and the three flags are what Input must
    // report after it. The cases share one host, so each starts from the key state the previous
    // one left and their order matters.
    struct Case {
        const char* step;
        std::function<void()> act;
        bool held, down, up;
    };
    const Case cases[] = {
        {"first frame held", [&] { host.HoldKey(KeyCode::Escape); }, true, true, false},
        {"still held", [] {}, true, false, false},
        {"released", [&] { host.ReleaseKey(KeyCode::Escape); }, false, false, true},
        {"idle", [] {}, false, false, false},
        {"pressed once", [&] { host.PressKey(KeyCode::Escape); }, true, true, false},
        {"press over", [] {}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        c.act();
        host.Step();
        EXPECT_EQ(Input::GetKey(KeyCode::Escape), c.held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), c.down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), c.up);
        EXPECT_FALSE(Input::GetKey(KeyCode::S)) << "other keys stay up";
    }
}

TEST_F(AppFrameTest, TouchPhasesAndTheMouseAsTouchZero) {
    HeadlessHost host("FrameOrder", 0.1f);
    host.TouchDown({100, 200});
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 200));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));

    // The delta is measured from the position of the previous frame: (130, 190) minus (100, 200)
    // is (30, -10).
    host.TouchMove({130, 190});
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -10));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // No touch event was fed before this step, so the finger that is still down turns from Moved
    // to Stationary.
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // The lifted touch stays readable for one frame as Ended, with the mouse button already up,
    // and is gone from the count after the next step.
    host.TouchUp();
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    host.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Began) << "an absent touch reads as a default, no crash";
}

} // namespace
