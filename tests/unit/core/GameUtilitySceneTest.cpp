// Scene helpers: object creation from a preloaded template, ground height under a point, the
// button test at a screen point, delayed actions and the frame-summing wait.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Node.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "tests/unit/physics/PhysicsFixture.h"

namespace {
using namespace engine;

class GameUtilityScene : public physics_test::PhysicsFixture {
protected:
    // Time::timeScale is global and would carry over into later tests. The destructor restores it
    // even when an ASSERT has left the test early.
    ~GameUtilityScene() override { Time::timeScale = 1.0f; }

    // Places a slab one unit thick whose upper face is at the given height: for top 2.5 the centre
    // is at 2.0. The 4 by 4 footprint around the origin covers the point (0.5, 0.5) that the
    // height test asks about.
    GameObject* Ground(const std::string& name, float top, const std::string& tag = "EARTH") {
        GameObject* g = Box(name, {0, top - 0.5f, 0}, glm::vec3(4, 1, 4));
        g->tag = tag;
        return g;
    }
};

// An empty component whose only use is to own the coroutines started below.
struct Waiter : Component {};

TEST_F(GameUtilityScene, CreateObjectFromAPreloadedTemplate) {
    Templates::Register("Prefab/Test/Crate",
                        [](Scene& s, Transform* parent) { return s.CreateGameObject("Crate", parent); });
    auto* manager = scene().CreateGameObject("ResourceManager")->AddComponent<ResourceManager>();
    // Registering only makes the template known; this load puts it into the manager, which is the
    // preloading the test is about.
    manager->Load<Template>("Prefab/Test/Crate");

    EXPECT_EQ(GameUtility::CreateObject("Prefab/Test/Missing", {1, 2, 3}), nullptr);
    EXPECT_EQ(scene().Find("Crate"), nullptr) << "a missing path creates nothing";

    GameObject* plain = GameUtility::CreateObject("Prefab/Test/Crate", {1, 2, 3});
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(plain->transform()->eulerAngles().y, 0.0f, 1e-3f) << "angle 0 leaves it unrotated";
    EXPECT_EQ(plain->transform()->localScale(), glm::vec3(1.0f));

    GameObject* turned = GameUtility::CreateObject("Prefab/Test/Crate", {0, 0, 0}, glm::vec3(2.0f), 90.0f);
    ASSERT_NE(turned, nullptr);
    EXPECT_NEAR(turned->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(turned->transform()->forward().x, 1.0f, 1e-4f) << "yaw 90 faces +X";
    EXPECT_EQ(turned->transform()->localScale(), glm::vec3(2.0f));
}

// The expected height is the highest EARTH surface under the point that is not ignored, but never
// less than minPos. With ground at 1.0 and a minimum of 1.5 the answer is 1.5. Ground at -15 with
// a minimum of -20 gives -20, so the ray must end above -15. Ground at 2.5 is found from a point
// at y = 0, so the search begins above the point itself.
TEST_F(GameUtilityScene, GroundHeightTakesTheHighestEarthHit) {
    struct Case {
        const char* name;
        float lowTop, highTop; // NAN: not placed
        const char* highTag;
        bool ignoreHigh;
        float minPos, expected;
    };
    const Case cases[] = {
        {"open sea", NAN, NAN, "EARTH", false, -3.0f, -3.0f},
        {"one ground", 1.0f, NAN, "EARTH", false, -3.0f, 1.0f},
        {"highest of two grounds", 1.0f, 2.5f, "EARTH", false, -3.0f, 2.5f},
        {"a rock above the ground does not count", 1.0f, 2.5f, "FIXED_OBJ", false, -3.0f, 1.0f},
        {"the ignored object does not count", 1.0f, 2.5f, "EARTH", true, -3.0f, 1.0f},
        {"ground below the minimum", 1.0f, NAN, "EARTH", false, 1.5f, 1.5f},
        {"ground out of the ray's reach", -15.0f, NAN, "EARTH", false, -20.0f, -20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host per case drops the grounds of the case before, which would otherwise still be
        // hit.
        host = std::make_unique<HeadlessHost>("PhysicsUnit", 0.1f);
        if (!std::isnan(c.lowTop)) Ground("Low", c.lowTop);
        GameObject* high = std::isnan(c.highTop) ? nullptr : Ground("High", c.highTop, c.highTag);
        // Ignoring needs a placed high ground; in a case without one this would pass null and
        // ignore nothing.
        const GameObject* ignored = c.ignoreHigh ? high : nullptr;
        EXPECT_NEAR(GameUtility::GetUptoDownPos({0.5f, 0.0f, 0.5f}, ignored, c.minPos), c.expected, 1e-4f);
    }
}

TEST_F(GameUtilityScene, IsUnderButtonNeedsAMainCameraAndAButtonAtThePoint) {
    ui::Node canvas = ui::Node::MakeCanvas(scene(), "Canvas");
    // The backdrop covers the whole canvas, so the corner point below still hits an image. That
    // makes the last check ask for a button and not just for any UI element.
    ui::Node(canvas, "Backdrop").Stretch().Image(glm::vec4(0, 0, 0, 1));
    ui::Node(canvas, "OK").Size(200, 100).Pos(0, 0).Image().Button();
    host->Step();
    const glm::vec3 centre(375, 667, 0);
    // Has to run before the camera is created: the button is already at this point, so the missing
    // main camera is the only reason for false.
    EXPECT_FALSE(GameUtility::IsUnderButton(centre)) << "no main camera";

    GameObject* cam = scene().CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    host->Step();
    EXPECT_TRUE(GameUtility::IsUnderButton(centre));
    EXPECT_FALSE(GameUtility::IsUnderButton({10, 10, 0})) << "only the backdrop there";
}

TEST_F(GameUtilityScene, SetActionWaitsGameTimeAndPausesWithTheTweens) {
    int calls = 0;
    GameUtility::SetAction([&calls] { ++calls; }, 0.25f);
    // Two frames of 0.1 s make 0.2 s, short of the 0.25 s wait. The three paused frames would have
    // carried it past the limit, and the single frame after PlayAll brings it to 0.3 s.
    host->Step(2);
    EXPECT_EQ(calls, 0);
    Tweens::PauseAll();
    host->Step(3);
    EXPECT_EQ(calls, 0) << "paused with every tween";
    Tweens::PlayAll();
    host->Step();
    EXPECT_EQ(calls, 1);
    // More frames must not repeat the action.
    host->Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameUtilityScene, WaitForSecondsByDeltaSumsScaledFrameTimes) {
    auto* waiter = scene().CreateGameObject("Waiter")->AddComponent<Waiter>();
    bool instant = false;
    waiter->StartCoroutine([](bool& done) -> Routine {
        co_await GameUtility::WaitForSecondsByDelta(0.0f);
        done = true;
    }(instant));
    // No frame has run since the start, so the coroutine finished inside StartCoroutine itself.
    EXPECT_TRUE(instant) << "no time to wait ends at once";

    Time::timeScale = 0.5f; // 0.05 s of game time per 0.1 s frame
    int frames = 0;
    bool done = false;
    // The flag is passed as a parameter, not captured. The lambda is a temporary that is gone
    // after this statement, while the coroutine lives on over several frames; its parameters are
    // kept in the coroutine frame, but captures would be lost with the lambda.
    waiter->StartCoroutine([](bool& flag) -> Routine {
        co_await GameUtility::WaitForSecondsByDelta(0.3f);
        flag = true;
    }(done));
    // The cap of 20 frames makes a wait that never ends fail the test instead of hanging it. The
    // expected count is 0.3 / 0.05 = 6 frames.
    while (!done && frames < 20) {
        host->Step();
        ++frames;
    }
    EXPECT_TRUE(done);
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 7) << "float sums may need one more frame";
}

} // namespace
