// The first touch as the game reads it.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/characters/InputCtrl.h"

namespace {

engine::Touch At(int _id, glm::vec2 _p, engine::TouchPhase _phase) {
    engine::Touch t;
    t.fingerId = _id;
    t.position = _p;
    t.phase = _phase;
    return t;
}

struct InputCtrlTest : ::testing::Test {
    // Input is static state, so touches left here would leak into the next test.
    void TearDown() override { engine::Input::Reset(); }
    // Each call starts a new input frame whose touches replace those of the last one. An empty
    // list means no finger is down.
    void Frame(std::vector<engine::Touch> _touches) {
        engine::InputFrame f;
        f.touches = std::move(_touches);
        engine::Input::BeginFrame(f);
    }
};

TEST_F(InputCtrlTest, ThePhaseOfTheFirstTouch) {
    using P = engine::TouchPhase;
    using I = InputCtrl::TouchInfo;
    struct Case {
        P phase;
        I info;
    };
    for (const Case& c : {Case{P::Began, I::Began}, Case{P::Moved, I::Moved}, Case{P::Stationary, I::Stationary},
                          Case{P::Ended, I::Ended}, Case{P::Canceled, I::Canceled}}) {
        // The second finger is Began in every round. Reading the wrong finger would therefore
        // report Began and fail for the other four phases.
        Frame({At(0, {1, 2}, c.phase), At(1, {3, 4}, P::Began)});
        EXPECT_EQ(InputCtrl::GetTouch(), c.info);
    }
    Frame({});
    EXPECT_EQ(InputCtrl::GetTouch(), I::None);
}

TEST_F(InputCtrlTest, PositionsByIndexTakeTheLastTouchPastTheEnd) {
    // The ids 4 and 2 match neither the indices nor their order, so mixing up id and index would
    // show.
    Frame({At(4, {10, 20}, engine::TouchPhase::Moved), At(2, {30, 40}, engine::TouchPhase::Began)});
    EXPECT_EQ(InputCtrl::GetTouchPosition(0), glm::vec3(10, 20, 0));
    EXPECT_EQ(InputCtrl::GetTouchPosition(1), glm::vec3(30, 40, 0));
    EXPECT_EQ(InputCtrl::GetTouchPosition(5), glm::vec3(30, 40, 0));
    EXPECT_EQ(InputCtrl::TouchPosition(), glm::vec3(10, 20, 0)) << "the first touch, whatever was read last";
    Frame({});
    EXPECT_EQ(InputCtrl::GetTouchPosition(0), glm::vec3(0.0f));
    EXPECT_EQ(InputCtrl::TouchPosition(), glm::vec3(0.0f)) << "nothing of the last frame is kept";
}

TEST_F(InputCtrlTest, FingersAreFoundByIdAndHeldUntilTheirReleaseFrame) {
    Frame({At(4, {10, 20}, engine::TouchPhase::Ended), At(2, {30, 40}, engine::TouchPhase::Stationary)});
    glm::vec3 p(0.0f);
    ASSERT_TRUE(InputCtrl::GetTouchPositionByFinger(4, p));
    EXPECT_EQ(p, glm::vec3(10, 20, 0));
    EXPECT_FALSE(InputCtrl::IsFingerHeld(4)) << "lifting this frame";
    EXPECT_TRUE(InputCtrl::IsFingerHeld(2));
    // An unknown id returns false, so callers must look at the result before they use p.
    EXPECT_FALSE(InputCtrl::GetTouchPositionByFinger(7, p));
    EXPECT_FALSE(InputCtrl::IsFingerHeld(7));
    // Finger 2 is held at height 40, which is above 39 but not above 40. Finger 4 is lifting and
    // does not count.
    EXPECT_TRUE(InputCtrl::IsAnyFingerHeldAbove(39.0f));
    EXPECT_FALSE(InputCtrl::IsAnyFingerHeldAbove(40.0f)) << "the finger must be above, not at, the line";
    // Finger 4 is far above the line of 500 but lifting, and finger 2 is held but only at 40, so
    // neither meets both conditions.
    Frame({At(4, {10, 900}, engine::TouchPhase::Ended), At(2, {30, 40}, engine::TouchPhase::Moved)});
    EXPECT_FALSE(InputCtrl::IsAnyFingerHeldAbove(500.0f)) << "a finger lifting this frame holds nothing";
}

} // namespace
