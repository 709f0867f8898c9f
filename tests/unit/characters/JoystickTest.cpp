// The floating stick driven by the interface's pointer events: placement, the press timer that
// shows it, the rim, buttons, and fingers other than the steering one.
#include <gtest/gtest.h>

#include "JoystickTestScene.h"

using namespace joysticktest;

namespace {

// Plays finger input into a headless scene and reads back where the stick's base and knob are, how
// large it is drawn and which offset it reports. A test starts the scene first, then sends
// touches, and steps frames so that they take effect before anything is checked. Touches are in
// screen pixels, while base, knob and offset are in canvas units, the base being measured from
// this centre. The two units are equal only on the default 750 x 1334 screen.
constexpr glm::vec2 kCentre{375.0f, 667.0f};
// Away from the button and in the lower half of the screen.
constexpr glm::vec2 kPress{300.0f, 400.0f};
// The two resting places lie on either side of the middle height of 667, which decides whether a
// second finger can keep the stick alive.
constexpr glm::vec2 kUpper{375.0f, 1200.0f};
constexpr glm::vec2 kLower{100.0f, 200.0f};

void ExpectVec(glm::vec2 _got, glm::vec2 _want, const char* _what) {
    EXPECT_NEAR(_got.x, _want.x, 1e-3f) << _what;
    EXPECT_NEAR(_got.y, _want.y, 1e-3f) << _what;
}

using JoystickTest = JoystickScene;

TEST_F(JoystickTest, APressPlacesTheBaseUnderTheFingerWithTheKnobCentred) {
    StartScene();
    Down(0, kPress);
    Step();
    EXPECT_TRUE(stick->IsShowTouch());
    // The press at (300, 400) lands at (-75, -267) from the centre.
    ExpectVec(Base(), kPress - kCentre, "base");
    ExpectVec(Knob(), {0, 0}, "knob");
    ExpectVec(stick->Position(), {0, 0}, "offset");
}

TEST_F(JoystickTest, OnlyAPressHeldForATenthOfASecondShowsTheStick) {
    StartScene();
    struct Case {
        int heldFrames; // at 60 frames per second
        bool shown;
    };
    // The press timer counts in 0.05 s steps; the second step shows the stick.
    for (const Case& c : {Case{1, false}, Case{5, false}, Case{10, true}, Case{30, true}}) {
        SCOPED_TRACE(c.heldFrames);
        Down(0, kPress);
        // The release hides the stick again, so the largest scale seen while holding is what tells
        // whether it was ever shown. Five frames last about 0.083 s and stay below the limit, ten
        // last about 0.167 s and pass it.
        float maxScale = 0.0f;
        for (int i = 0; i < c.heldFrames; ++i) {
            Step();
            maxScale = std::max(maxScale, Scale());
        }
        Up(0);
        Step();
        EXPECT_EQ(maxScale > 0.0f, c.shown);
        EXPECT_EQ(Scale(), 0.0f) << "hidden again on release";
        EXPECT_FALSE(stick->IsShowTouch());
        // Twenty frames are a third of a second, long enough for a press timer that survived the
        // release to show the stick.
        Step(20);
        EXPECT_EQ(Scale(), 0.0f) << "no timer left running";
    }
}

TEST_F(JoystickTest, AQuickTapStillSteersWhileItLasts) {
    StartScene();
    // The steps inside Steer take three frames, about 0.05 s, so the offset is already live while
    // the scale is still 0.
    Steer(0, kPress, kPress + glm::vec2(40.0f, 0.0f));
    EXPECT_EQ(Scale(), 0.0f);
    ExpectVec(stick->Position(), {40, 0}, "offset of a stick not yet shown");
}

TEST_F(JoystickTest, MovesInsideTheDragThresholdLeaveTheKnobCentred) {
    StartScene();
    Down(0, kPress);
    Step();
    // A move of (6, 6) is about 8.5 pixels long and does not yet start a drag.
    Move(0, kPress + glm::vec2(6.0f, 6.0f));
    Step();
    ExpectVec(stick->Position(), {0, 0}, "a wobble of a few pixels");
    // Once the threshold is passed, the offset counts from the press point: it is the full 12,
    // with nothing taken off for the threshold.
    Move(0, kPress + glm::vec2(12.0f, 0.0f));
    Step();
    ExpectVec(stick->Position(), {12, 0}, "past the threshold");
}

TEST_F(JoystickTest, TheKnobFollowsTheFingerUpToTheRimAndIsClampedBeyond) {
    struct Case {
        glm::vec2 finger; // from the base, canvas units (one pixel each on this screen)
        glm::vec2 knob;
    };
    // The clamp works on the distance, not on each axis. (-300, 400) is 500 long and is scaled by
    // 100 / 500 to (-60, 80). (70, 70) is about 98.99 long and passes unchanged, while (72, 72) is
    // about 101.8 long and is pulled back to the rim.
    const Case cases[] = {
        {{50, 0}, {50, 0}},       {{0, -99}, {0, -99}},    {{100, 0}, {100, 0}},
        {{100.5f, 0}, {100, 0}},  {{-300, 400}, {-60, 80}}, {{0, 250}, {0, 100}},
        {{70, 70}, {70, 70}},     {{72, 72}, {70.7107f, 70.7107f}},
    };
    StartScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finger.x << "," << c.finger.y);
        Steer(0, kPress, kPress + c.finger);
        ExpectVec(Knob(), c.knob, "knob");
        ExpectVec(stick->Position(), c.knob, "offset");
        EXPECT_LE(glm::length(stick->Position()), stick->_radius + 1e-3f);
        // Lifting ends the drag, so the next case begins with a fresh press of the same finger.
        Up(0);
        Step();
    }
}

TEST_F(JoystickTest, TheOffsetIsInCanvasUnitsOnAnyScreen) {
    // Half the reference size: one pixel is two canvas units.
    StartScene(375, 667);
    const glm::vec2 press(150.0f, 200.0f);
    Steer(0, press, press + glm::vec2(30.0f, 0.0f));
    ExpectVec(stick->Position(), {60, 0}, "offset");
    // The exact centre would be (187.5, 333.5). With whole pixels the base is (150 - 187, 200 -
    // 333) * 2 = (-74, -266).
    ExpectVec(Base(), (press - glm::vec2(187.0f, 333.0f)) * 2.0f, "base from the whole-pixel centre");
    // 80 pixels are 160 canvas units here, beyond the rim, so the offset stops at 100.
    Move(0, press + glm::vec2(0.0f, 80.0f));
    Step();
    ExpectVec(stick->Position(), {0, 100}, "the rim is 100 canvas units, 50 pixels here");
}

TEST_F(JoystickTest, AReleaseCentresTheKnobAndHidesTheStick) {
    StartScene();
    Steer(0, kPress, kPress + glm::vec2(0.0f, 80.0f));
    Step(10);
    // Makes sure the stick was really visible, since otherwise the later check for a scale of 0
    // would prove nothing.
    ASSERT_EQ(Scale(), 1.0f);
    Up(0);
    Step();
    EXPECT_FALSE(stick->IsShowTouch());
    ExpectVec(stick->Position(), {0, 0}, "offset");
    ExpectVec(Knob(), {0, 0}, "knob");
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(JoystickTest, APressOnAButtonLeavesTheStickAlone) {
    StartScene();
    Down(0, kButtonAt);
    Step();
    // The 5 pixel move stays on the button and still ends as a click. The ten frames after it are
    // longer than the press timer needs, so a stick that had noticed this press would be visible.
    Move(0, kButtonAt + glm::vec2(0.0f, 5.0f));
    Step(10);
    EXPECT_FALSE(stick->IsShowTouch());
    EXPECT_EQ(Scale(), 0.0f);
    Up(0);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(JoystickTest, ASecondFingerNeitherMovesTheBaseNorSteers) {
    StartScene();
    Steer(0, kPress, kPress + glm::vec2(40.0f, 0.0f));
    const glm::vec2 base = Base();
    // A second finger goes down, drags about and lifts, in the lower and in the upper screen.
    for (glm::vec2 at : {kLower, kUpper}) {
        // The drag of the second finger would change the offset if it were mistaken for the
        // steering one, and its press would move the base.
        Down(1, at);
        Step();
        Move(1, at + glm::vec2(0.0f, 60.0f));
        Step();
        Move(1, at + glm::vec2(-80.0f, 90.0f));
        Step();
        ExpectVec(Base(), base, "base");
        ExpectVec(stick->Position(), {40, 0}, "offset while the second finger drags");
        Up(1);
        Step();
        EXPECT_TRUE(stick->IsShowTouch()) << "the steering finger still holds";
        ExpectVec(stick->Position(), {40, 0}, "offset after the second finger lifts");
    }
    // The steering finger must have kept its own drag through both visits of the other one.
    Move(0, kPress + glm::vec2(0.0f, -30.0f));
    Step();
    ExpectVec(stick->Position(), {0, -30}, "the steering finger still steers");
}

TEST_F(JoystickTest, TheDragFollowsTheFingerThatStartedIt) {
    StartScene();
    // The second finger's id is lower, so it comes first in the frame's touches.
    Down(3, kPress);
    Step();
    Down(1, kLower);
    Step();
    // Both fingers move in the same frame. Had the stick followed finger 1, the offset would end
    // at (0, 90) instead of (60, 0).
    Move(3, kPress + glm::vec2(30.0f, 0.0f));
    Move(1, kLower + glm::vec2(0.0f, 50.0f));
    Step();
    Move(3, kPress + glm::vec2(60.0f, 0.0f));
    Move(1, kLower + glm::vec2(0.0f, 90.0f));
    Step();
    ExpectVec(stick->Position(), {60, 0}, "offset");
    EXPECT_EQ(stick->SteeringFinger(), 3);
}

TEST_F(JoystickTest, AFingerRestingHighKeepsTheLastOffsetOnlyWhileItRests) {
    StartScene();
    Steer(0, kPress, kPress + glm::vec2(0.0f, 50.0f));
    // The second finger goes down while the first still steers, so the stick already knows an
    // offset of (0, 50) when the first one lifts.
    Down(1, kUpper);
    Step();
    Up(0);
    Step();
    EXPECT_TRUE(stick->IsShowTouch());
    ExpectVec(stick->Position(), {0, 50}, "kept by the finger in the upper screen");
    // The finger in the upper screen only holds the old offset in place, so its own movement must
    // not change it.
    Move(1, kUpper + glm::vec2(-60.0f, -40.0f));
    Step(2);
    ExpectVec(stick->Position(), {0, 50}, "the resting finger does not steer");
    Up(1);
    Step();
    EXPECT_FALSE(stick->IsShowTouch());
    ExpectVec(stick->Position(), {0, 0}, "offset");
}

TEST_F(JoystickTest, AFingerRestingLowDoesNotKeepTheStick) {
    StartScene();
    Steer(0, kPress, kPress + glm::vec2(0.0f, 50.0f));
    // The same order of events as with the finger resting high. Only the height of the second
    // finger differs, and here the release of the first ends everything.
    Down(1, kLower);
    Step();
    Up(0);
    Step();
    EXPECT_FALSE(stick->IsShowTouch());
    ExpectVec(stick->Position(), {0, 0}, "offset");
}

TEST_F(JoystickTest, NoOffsetIsLeftWhenTheKeepingFingerLiftsUnseen) {
    StartScene();
    Steer(0, kPress, kPress + glm::vec2(50.0f, 0.0f));
    // The second finger rests on a button high up: the steering area never hears of it.
    Down(1, kTopButtonAt);
    Step();
    // The steering finger lifts while the other is still on the screen. The offset must not stay
    // behind for good, although the later lift raises no event on the steering area.
    Up(0);
    Step();
    Up(1);
    Step();
    EXPECT_FALSE(stick->IsShowTouch());
    ExpectVec(stick->Position(), {0, 0}, "offset");
    // And the next press places the stick anew.
    Steer(0, kLower, kLower + glm::vec2(20.0f, 0.0f));
    ExpectVec(Base(), kLower - kCentre, "base");
    ExpectVec(stick->Position(), {20, 0}, "offset");
}

TEST_F(JoystickTest, TheTouchHandlerRaisesPlainEventsInOrder) {
    StartScene();
    std::vector<std::string> log;
    handler->onBeginPress.AddListener([&](const engine::ui::PointerEventData&) { log.push_back("begin"); });
    handler->onPress.AddListener([&](bool _on) { log.push_back(_on ? "press" : "release"); });
    handler->onBeginDrag.AddListener([&](const engine::ui::PointerEventData&) { log.push_back("beginDrag"); });
    handler->onDrag.AddListener([&](const engine::ui::PointerEventData& _e) {
        log.push_back("drag " + std::to_string(static_cast<int>(_e.delta.x)));
    });
    handler->onEndDrag.AddListener([&](const engine::ui::PointerEventData&) { log.push_back("endDrag"); });
    handler->onEndPress.AddListener([&](const engine::ui::PointerEventData&) { log.push_back("end"); });
    // Steer covers the 40 pixels in two equal moves, which is why the log holds two drags with a
    // delta of 20.
    Steer(0, kPress, kPress + glm::vec2(40.0f, 0.0f));
    EXPECT_TRUE(handler->IsPressing());
    EXPECT_TRUE(handler->IsDragging());
    Up(0);
    Step();
    EXPECT_FALSE(handler->IsPressing());
    EXPECT_FALSE(handler->IsDragging());
    // On release, the end of the press and the release itself come before the end of the drag, so
    // a listener to onEndPress runs before onEndDrag is raised.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "press", "beginDrag", "drag 20", "drag 20", "end",
                                             "release", "endDrag"}));
}

TEST_F(JoystickTest, ADestroyedStickNoLongerListens) {
    StartScene();
    engine::Destroy(stick->gameObject());
    // The step lets the destruction finish. From here on the stick pointer must not be used, and
    // the steering below would reach a dead component if its listener were still attached.
    Step();
    Steer(0, kPress, kPress + glm::vec2(40.0f, 0.0f));
    Up(0);
    Step();
    EXPECT_EQ(handler->onDrag.listenerCount(), 0);
}

} // namespace
