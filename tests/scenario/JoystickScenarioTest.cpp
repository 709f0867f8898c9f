// The floating stick on the real main scene during a run: the press that shows it, the rim, and the
// offset gone on release.
#include <gtest/gtest.h>

#include "MainSceneRun.h"
#include "engine/ui/Canvas.h"
#include "game/characters/Joystick.h"

namespace {

// Lower left, away from every button of the in-game display.
constexpr glm::vec2 kPress{250.0f, 400.0f};
// Below and above the share of the screen height that keeps the stick alive.
constexpr glm::vec2 kLower{500.0f, 250.0f};
constexpr glm::vec2 kUpper{300.0f, 1000.0f};

struct JoystickScenario : ::testing::Test {
    MainSceneRun run;
    Joystick* stick = nullptr;

    void SetUp() override {
        ASSERT_TRUE(run.StartRunAndAnswerTutorial());
        run.host.Step(2);
        engine::GameObject* obj = run.host.Find("Canvas/Joystick");
        ASSERT_TRUE(obj);
        stick = obj->GetComponent<Joystick>();
        ASSERT_TRUE(stick);
    }
    float Scale() const { return stick->transform()->localScale().x; }
    // Screen pixels in canvas units: a run lowers the resolution a little (1332 pixels high at most),
    // so a pixel is no longer exactly one unit.
    glm::vec2 Units(glm::vec2 _pixels) const {
        return _pixels / run.hub->m_mainCanvas->GetComponent<engine::ui::Canvas>()->scaleFactor();
    }
    void ExpectOffset(glm::vec2 _pixels, const char* _what = "") const {
        EXPECT_NEAR(glm::distance(stick->Position(), Units(_pixels)), 0.0f, 1e-3f) << _what;
    }
    // Down and on to the point in two moves (the first passes the drag threshold).
    void Steer(int _finger, glm::vec2 _from, glm::vec2 _to) {
        run.Press(_finger, _from);
        run.host.Step();
        run.Move(_finger, glm::mix(_from, _to, 0.5f));
        run.host.Step();
        run.Move(_finger, _to);
        run.host.Step();
    }
};

TEST_F(JoystickScenario, OnlyAPressHeldForATenthOfASecondShowsTheStick) {
    struct Case {
        int heldFrames; // 0.05 s each
        bool shown;
    };
    // At 0.05 s a frame, two frames are exactly 0.1 s and still show nothing, while four frames
    // (0.2 s) do. Three frames, just past the limit, are left untested.
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{4, true}, Case{10, true}}) {
        SCOPED_TRACE(c.heldFrames);
        run.host.TouchDown(kPress);
        float maxScale = 0.0f;
        for (int i = 0; i < c.heldFrames; ++i) {
            run.host.Step();
            // The peak is gathered while the finger is down, since the scale is back at 0 one
            // frame after release and a later reading would tell nothing.
            maxScale = std::max(maxScale, Scale());
        }
        run.host.TouchUp();
        run.host.Step();
        EXPECT_EQ(maxScale > 0.0f, c.shown);
        EXPECT_EQ(Scale(), 0.0f);
        EXPECT_EQ(stick->Position(), glm::vec2(0.0f));
        run.host.Step(4);
    }
}

TEST_F(JoystickScenario, TheStickSitsUnderTheFingerAndTheKnobStopsAtTheRim) {
    struct Case {
        glm::vec2 drag;   // pixels
        glm::vec2 offset; // canvas units; the rim is 100 away
    };
    const glm::vec2 inside = Units({40, 30});
    for (const Case& c : {Case{{40, 30}, inside}, Case{{300, 0}, {100, 0}}, Case{{-90, -120}, {-60, -80}}}) {
        SCOPED_TRACE(testing::Message() << c.drag.x << "," << c.drag.y);
        run.host.TouchDown(kPress);
        run.host.Step();
        run.host.TouchMove(kPress + c.drag * 0.5f);
        run.host.Step();
        run.host.TouchMove(kPress + c.drag);
        run.host.Step(3);
        EXPECT_EQ(Scale(), 1.0f);
        glm::vec2 onScreen(0.0f);
        ASSERT_TRUE(run.host.ScreenCenterOf("Canvas/Joystick", onScreen));
        EXPECT_NEAR(glm::distance(onScreen, kPress), 0.0f, 1.0f) << "the base under the press";
        EXPECT_NEAR(stick->Position().x, c.offset.x, 1e-3f);
        EXPECT_NEAR(stick->Position().y, c.offset.y, 1e-3f);
        run.host.TouchUp();
        run.host.Step();
        EXPECT_EQ(stick->Position(), glm::vec2(0.0f));
    }
}

TEST_F(JoystickScenario, ABlockingBackgroundOverTheGameTakesThePressAway) {
    // The background is active for a frame before the press, so it is already in place when the
    // touch arrives.
    run.hub->GetBlockBG(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_1000)->SetActive(true);
    run.host.Step();
    run.host.TouchDown(kPress);
    // Four frames are long enough to show the stick when nothing blocks it, so a hidden stick here
    // is not just a press that was too short.
    run.host.Step(4);
    EXPECT_FALSE(stick->IsShowTouch());
    run.host.TouchUp();
    run.host.Step();
}

TEST_F(JoystickScenario, ASecondFingerDoesNotDisturbTheStick) {
    Steer(0, kPress, kPress + glm::vec2(50.0f, 0.0f));
    for (glm::vec2 at : {kLower, kUpper}) {
        SCOPED_TRACE(at.y);
        Steer(1, at, at + glm::vec2(-70.0f, 90.0f));
        ExpectOffset({50.0f, 0.0f}, "while it drags");
        run.Release(1);
        run.host.Step();
        EXPECT_TRUE(stick->IsShowTouch());
        ExpectOffset({50.0f, 0.0f}, "after it lifts");
    }
    run.Move(0, kPress + glm::vec2(0.0f, 30.0f));
    run.host.Step();
    ExpectOffset({0.0f, 30.0f}, "the first finger still steers");
    run.Release(0);
    run.host.Step();
    EXPECT_EQ(stick->Position(), glm::vec2(0.0f));
}

TEST_F(JoystickScenario, TheDragFollowsItsOwnFinger) {
    // The steering finger has the higher id, so it is not the frame's first touch.
    run.Press(5, kPress);
    run.host.Step();
    run.Press(2, kLower);
    run.host.Step();
    for (float f : {0.5f, 1.0f}) {
        run.Move(5, kPress + glm::vec2(0.0f, 60.0f) * f);
        run.Move(2, kLower + glm::vec2(-120.0f, 40.0f) * f);
        run.host.Step();
    }
    EXPECT_EQ(stick->SteeringFinger(), 5);
    ExpectOffset({0.0f, 60.0f});
    run.Release(5);
    run.host.Step();
    EXPECT_EQ(stick->Position(), glm::vec2(0.0f)) << "the other finger rests low and does not keep it";
    run.Release(2);
    run.host.Step();
}

TEST_F(JoystickScenario, AFingerRestingHighKeepsTheLastOffsetUntilItLifts) {
    Steer(0, kPress, kPress + glm::vec2(0.0f, -40.0f));
    run.Press(1, kUpper);
    run.host.Step();
    run.Release(0);
    run.host.Step(3);
    ExpectOffset({0.0f, -40.0f});
    run.Move(1, kUpper + glm::vec2(80.0f, 0.0f));
    run.host.Step(2);
    ExpectOffset({0.0f, -40.0f}, "the resting finger does not steer");
    run.Release(1);
    run.host.Step();
    EXPECT_FALSE(stick->IsShowTouch());
    EXPECT_EQ(stick->Position(), glm::vec2(0.0f));
}

} // namespace
