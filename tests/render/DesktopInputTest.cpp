// Window events to per-frame input, scripted input, and window-to-render mapping.
#include <gtest/gtest.h>

#include "engine/sdl/InputCollector.h"
#include "engine/sdl/InputScript.h"
#include "engine/sdl/Letterbox.h"

namespace engine::sdl {
namespace {

bool Held(const InputFrame& f, KeyCode k) {
    return std::find(f.keysHeld.begin(), f.keysHeld.end(), k) != f.keysHeld.end();
}

TEST(InputCollector, TouchPhasesAcrossFrames) {
    InputCollector in;
    // Events given between two NextFrame calls are gathered into the next frame, so each call here
    // stands for one tick of the game.
    in.TouchDown(0, {10, 20});
    InputFrame f = in.NextFrame();
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(f.touches[0].position, glm::vec2(10, 20));

    // With no event since the last frame, a finger still down is reported as Stationary.
    EXPECT_EQ(in.NextFrame().touches[0].phase, TouchPhase::Stationary);

    in.TouchMove(0, {15, 20});
    f = in.NextFrame();
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
    // The delta is measured from the last position: 15 - 10 = 5 across, nothing upward.
    EXPECT_EQ(f.touches[0].deltaPosition, glm::vec2(5, 0));

    in.TouchUp(0);
    f = in.NextFrame();
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    // Ended is reported for a single frame, then the touch is gone.
    EXPECT_TRUE(in.NextFrame().touches.empty());
}

// Both events arrive before the first frame, so the release has to be held back for one frame;
// otherwise the game would miss the press.
TEST(InputCollector, TapInsideOneFrameIsSeenAsBeganThenEnded) {
    InputCollector in;
    in.TouchDown(0, {100, 200});
    in.TouchUp(0);
    EXPECT_EQ(in.NextFrame().touches.at(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.NextFrame().touches.at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.NextFrame().touches.empty());
}

TEST(InputCollector, FingersKeepTheirIdsAndOrder) {
    InputCollector in;
    // Finger 2 goes down first, yet the frame lists finger 0 first: the order is by id, not by
    // time of press.
    in.TouchDown(2, {1, 1});
    in.TouchDown(0, {5, 5});
    InputFrame f = in.NextFrame();
    ASSERT_EQ(f.touches.size(), 2u);
    EXPECT_EQ(f.touches[0].fingerId, 0);
    EXPECT_EQ(f.touches[1].fingerId, 2);
    in.TouchUp(2);
    f = in.NextFrame();
    // The finger that stays down is not disturbed by the other one's release, and the lifted
    // finger keeps its slot for its last frame.
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(f.touches[1].phase, TouchPhase::Ended);
}

TEST(InputCollector, FocusLossCancelsTouches) {
    InputCollector in;
    in.TouchDown(0, {1, 1});
    // Takes the Began frame first, so the cancel meets a touch the game already knows about.
    in.NextFrame();
    in.CancelAll();
    EXPECT_EQ(in.NextFrame().touches.at(0).phase, TouchPhase::Canceled);
}

// Like a quick tap, a press and release between two frames must still be visible to the game once.
TEST(InputCollector, QuickKeyPressIsHeldForOneFrame) {
    InputCollector in;
    in.KeyDown(KeyCode::Escape);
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
    // Two pieces of text in the same frame are joined in order of arrival, while the backspace is
    // a separate flag and removes nothing from the text.
    in.Text("あい");
    in.Text("う");
    in.Backspace();
    InputFrame f = in.NextFrame();
    EXPECT_EQ(f.text, "あいう");
    EXPECT_TRUE(f.backspace);
    f = in.NextFrame();
    EXPECT_TRUE(f.text.empty());
    EXPECT_FALSE(f.backspace);
}

TEST(InputScript, ParsesCommandsInFrameOrder) {
    InputScript s;
    std::string error;
    // The lines are out of order on purpose, and include a comment, trailing spaces and a Windows
    // line ending, none of which may end up in a command or its argument.
    ASSERT_TRUE(s.Parse("# warm-up\n"
                        "20 press Escape\n"
                        "5 tap 10.5 20\n"
                        "5 text こんにちは 世界\n"
                        "7 tap-path Canvas/Title/StartButton  \n"
                        "9 hold Up\r\n"
                        "30 quit\n",
                        error))
        << error;
    ASSERT_EQ(s.commands().size(), 6u);
    const auto at5 = s.CommandsAt(5);
    // Commands for the same frame keep their written order, and the text argument keeps its inner
    // space.
    ASSERT_EQ(at5.size(), 2u);
    EXPECT_EQ(at5[0]->kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ(at5[0]->point, glm::vec2(10.5f, 20.0f));
    EXPECT_EQ(at5[1]->arg, "こんにちは 世界");
    EXPECT_EQ(s.CommandsAt(7).at(0)->arg, "Canvas/Title/StartButton");
    // The script's "Up" names the arrow key.
    EXPECT_EQ(s.CommandsAt(9).at(0)->key, KeyCode::UpArrow);
    EXPECT_EQ(s.CommandsAt(20).at(0)->key, KeyCode::Escape);
    EXPECT_TRUE(s.CommandsAt(6).empty());
    // The highest frame of any command, here the quit.
    EXPECT_EQ(s.LastFrame(), 30);
}

TEST(InputScript, RejectsBadLinesNamingThem) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"x tap 1 2", "line 1: expected a frame number"}, {"1 tap 1", "line 1: expected X Y"},
        {"1 up\n2 hold Tab", "line 2: unknown key"},      {"1 jump", "line 1: unknown command 'jump'"},
        {"1 up now", "line 1: unexpected text"},          {"1 screenshot", "line 1: expected an argument"},
        {"-3 up", "line 1: expected a frame number"},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string error;
        // A valid one-command script goes in first, so the check at the end can tell that the
        // failed parse left it alone.
        ASSERT_TRUE(s.Parse("1 up\n", error)) << "setup";
        EXPECT_FALSE(s.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(s.commands().size(), 1u) << "a failed parse keeps the old script";
    }
}

TEST(Letterbox, FitsThePortraitFrameWithBars) {
    // A landscape window: bars left and right.
    Letterbox lb = Letterbox::Fit(1600, 900, 750, 1334);
    EXPECT_NEAR(lb.height, 900.0f, 1e-3f);
    EXPECT_NEAR(lb.width, 750.0f * 900.0f / 1334.0f, 1e-3f);
    EXPECT_NEAR(lb.x, (1600.0f - lb.width) / 2.0f, 1e-3f);
    EXPECT_NEAR(lb.y, 0.0f, 1e-3f);
    // A tall window: bars top and bottom.
    lb = Letterbox::Fit(375, 1000, 750, 1334);
    // Width is the tighter side: 375 / 750 = 0.5, which makes the picture 667 high and leaves 333
    // to share between two bars.
    EXPECT_NEAR(lb.scale, 0.5f, 1e-6f);
    EXPECT_NEAR(lb.y, (1000.0f - 667.0f) / 2.0f, 1e-3f);
}

TEST(Letterbox, MapsWindowPointsToRenderPixelsFromTheLowerLeft) {
    const Letterbox lb = Letterbox::Fit(375, 1000, 750, 1334); // scale 0.5, 166.5 px bars
    // Window y runs down and render y runs up, so the picture's top edge maps to the full height
    // of 1334.
    const glm::vec2 topLeft = lb.WindowToRender({0.0f, lb.y});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 1334.0f, 1e-3f);
    // The window's centre: 187.5 / 0.5 = 375 across, and (500 - 166.5) / 0.5 = 667 from the top,
    // which is also 667 from the bottom.
    const glm::vec2 centre = lb.WindowToRender({187.5f, 500.0f});
    EXPECT_NEAR(centre.x, 375.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 667.0f, 1e-3f);
    // Points on the bars land on the nearest edge.
    EXPECT_NEAR(lb.WindowToRender({100.0f, 5.0f}).y, 1334.0f, 1e-3f);
    EXPECT_NEAR(lb.WindowToRender({100.0f, 995.0f}).y, 0.0f, 1e-3f);
    // Mapping clamps such a point to the picture, so Contains is what tells a point on a bar from
    // one on the edge.
    EXPECT_FALSE(lb.Contains({100.0f, 5.0f}));
    // Measured from the window's bottom, as OpenGL does: 1000 - 166.5 - 667 = 166.5. The tolerance
    // of 1 allows for whole pixels.
    EXPECT_NEAR(static_cast<float>(lb.GlY(1000)), 166.5f, 1.0f);
}

TEST(Letterbox, WindowFitsTheDisplay) {
    // A 768 high display limits the height, so the width comes to at most about 432; the ratio is
    // compared loosely because both sides are whole pixels.
    const glm::ivec2 small = FitWindowToDisplay(1366, 768, 750, 1334);
    EXPECT_LE(small.y, 768);
    EXPECT_NEAR(static_cast<float>(small.x) / static_cast<float>(small.y), 750.0f / 1334.0f, 0.01f);
    const glm::ivec2 big = FitWindowToDisplay(3840, 2160, 750, 1334);
    EXPECT_EQ(big, glm::ivec2(750, 1334)) << "never larger than the render size";
}

} // namespace
} // namespace engine::sdl
