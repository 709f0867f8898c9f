// Host events to per-frame input.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/InputCollector.h"

namespace engine {
namespace {

bool Held(const InputFrame& f, KeyCode k) {
    return std::find(f.keysHeld.begin(), f.keysHeld.end(), k) != f.keysHeld.end();
}

// A finger passes through Began, Stationary, Moved and Ended, one phase per frame. The last phase
// is delivered with the touch still listed; the frame after it has no touch.
TEST(InputCollector, TouchPhasesAcrossFrames) {
    InputCollector in;
    in.TouchDown(0, {10, 20});
    InputFrame f = in.NextFrame();
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(f.touches[0].position, glm::vec2(10, 20));

    EXPECT_EQ(in.NextFrame().touches[0].phase, TouchPhase::Stationary);

    in.TouchMove(0, {15, 20});
    f = in.NextFrame();
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(f.touches[0].deltaPosition, glm::vec2(5, 0));

    in.TouchUp(0);
    f = in.NextFrame();
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(in.NextFrame().touches.empty());
}

TEST(InputCollector, TapInsideOneFrameIsSeenAsBeganThenEnded) {
    InputCollector in;
    in.TouchDown(0, {100, 200});
    in.TouchUp(0);
    // Both events came before the first frame, so Ended is held back one frame; otherwise a quick
    // tap would lose its Began.
    EXPECT_EQ(in.NextFrame().touches.at(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.NextFrame().touches.at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.NextFrame().touches.empty());
}

TEST(InputCollector, FingersKeepTheirIdsAndOrder) {
    InputCollector in;
    in.TouchDown(2, {1, 1});
    in.TouchDown(0, {5, 5});
    InputFrame f = in.NextFrame();
    ASSERT_EQ(f.touches.size(), 2u);
    // Touches are sorted by finger id and not by time of contact: finger 2 went down first but
    // comes second.
    EXPECT_EQ(f.touches[0].fingerId, 0);
    EXPECT_EQ(f.touches[1].fingerId, 2);
    in.TouchUp(2);
    f = in.NextFrame();
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(f.touches[1].phase, TouchPhase::Ended);
}

TEST(InputCollector, FocusLossCancelsTouches) {
    InputCollector in;
    in.TouchDown(0, {1, 1});
    // This frame uses up Began, so the next one has the cancel alone to report.
    in.NextFrame();
    in.CancelAll();
    EXPECT_EQ(in.NextFrame().touches.at(0).phase, TouchPhase::Canceled);
}

TEST(InputCollector, QuickKeyPressIsHeldForOneFrame) {
    InputCollector in;
    in.KeyDown(KeyCode::Escape);
    // The release arrives before a frame was taken, yet the key shows as held once, so code that
    // polls per frame still sees the press.
    in.KeyUp(KeyCode::Escape);
    EXPECT_TRUE(Held(in.NextFrame(), KeyCode::Escape));
    EXPECT_FALSE(Held(in.NextFrame(), KeyCode::Escape));

    in.KeyDown(KeyCode::LeftShift);
    in.KeyDown(KeyCode::S);
    InputFrame f = in.NextFrame();
    EXPECT_TRUE(Held(f, KeyCode::LeftShift) && Held(f, KeyCode::S));
    EXPECT_TRUE(Held(in.NextFrame(), KeyCode::S)) << "a key stays held until released";
}

TEST(InputCollector, TextAndBackspaceLastOneFrame) {
    InputCollector in;
    in.Text("あい");
    in.Text("う");
    // Backspace is a flag beside the text and does not remove the う typed before it. Both are
    // cleared once a frame has been handed out.
    in.Backspace();
    InputFrame f = in.NextFrame();
    EXPECT_EQ(f.text, "あいう");
    EXPECT_TRUE(f.backspace);
    f = in.NextFrame();
    EXPECT_TRUE(f.text.empty());
    EXPECT_FALSE(f.backspace);
}

} // namespace
} // namespace engine
