// Host events to per-frame input, and scripted input.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/InputCollector.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

bool Held(const InputFrame& f, KeyCode k) {
    return std::find(f.keysHeld.begin(), f.keysHeld.end(), k) != f.keysHeld.end();
}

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
    in.NextFrame();
    in.CancelAll();
    EXPECT_EQ(in.NextFrame().touches.at(0).phase, TouchPhase::Canceled);
}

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
    ASSERT_EQ(at5.size(), 2u);
    EXPECT_EQ(at5[0]->kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ(at5[0]->point, glm::vec2(10.5f, 20.0f));
    EXPECT_EQ(at5[1]->arg, "こんにちは 世界");
    EXPECT_EQ(s.CommandsAt(7).at(0)->arg, "Canvas/Title/StartButton");
    EXPECT_EQ(s.CommandsAt(9).at(0)->key, KeyCode::UpArrow);
    EXPECT_EQ(s.CommandsAt(20).at(0)->key, KeyCode::Escape);
    EXPECT_TRUE(s.CommandsAt(6).empty());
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
        ASSERT_TRUE(s.Parse("1 up\n", error)) << "setup";
        EXPECT_FALSE(s.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(s.commands().size(), 1u) << "a failed parse keeps the old script";
    }
}

} // namespace
} // namespace engine
