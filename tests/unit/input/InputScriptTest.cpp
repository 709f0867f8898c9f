// The input script: its commands, what a bad line says, and what it feeds into the collector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputCollector.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

// The lines are given out of frame order and CommandsAt picks them by frame, so a script need not
// be sorted; two commands of one frame keep the order of their lines, as the tap and the text at
// frame 5 do.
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
    // Seven lines give six commands, since the # line makes none.
    ASSERT_EQ(s.commands().size(), 6u);
    const auto at5 = s.CommandsAt(5);
    // An ASSERT, because the next lines index both entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(at5.size(), 2u);
    EXPECT_EQ(at5[0]->kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ(at5[0]->point, glm::vec2(10.5f, 20.0f));
    EXPECT_EQ(at5[1]->arg, "こんにちは 世界");
    // The two spaces after the path in the script are not part of the argument, while the space
    // inside the text command is kept.
    EXPECT_EQ(s.CommandsAt(7).at(0)->arg, "Canvas/Title/StartButton");
    // This line ends in \r\n; a carriage return left on it would make the key name "Up\r", which
    // names no key.
    EXPECT_EQ(s.CommandsAt(9).at(0)->key, KeyCode::UpArrow);
    EXPECT_EQ(s.CommandsAt(20).at(0)->key, KeyCode::Escape);
    EXPECT_TRUE(s.CommandsAt(6).empty());
    EXPECT_EQ(s.LastFrame(), 30);
}

// Every case first loads one good command and then fails, so it checks both the message and that
// the script loaded before survives.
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
        // The message only has to occur somewhere in the error, so the parser may put more text
        // around it.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
        // Clearing the script on failure would leave 0 commands here, and appending the good first
        // line of the Tab case would leave 2.
        EXPECT_EQ(s.commands().size(), 1u) << "a failed parse keeps the old script";
    }
}

TEST(InputScript, FingerIdsAndDragsForMultiTouch) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("3 down 10 20 2\n"
                        "4 move 11 21 2\n"
                        "5 up 2\n"
                        "6 tap 5 5 1\n"
                        "7 up\n"
                        "10 drag 100 200 160 170 3 1\n",
                        error))
        << error;
    using K = ScriptCommand::Kind;
    // The finger id is the optional last number of a line, after the point where the command has
    // one.
    EXPECT_EQ(s.CommandsAt(3).at(0)->finger, 2);
    EXPECT_EQ(s.CommandsAt(4).at(0)->point, glm::vec2(11, 21));
    EXPECT_EQ(s.CommandsAt(5).at(0)->finger, 2);
    EXPECT_EQ(s.CommandsAt(6).at(0)->finger, 1);
    EXPECT_EQ(s.CommandsAt(7).at(0)->finger, 0) << "no id is the mouse";

    // A drag is a down, one move a frame to the end point, and an up in the frame after.
    struct Step {
        int frame;
        K kind;
        glm::vec2 point;
    };
    // From (100, 200) to (160, 170) in 3 frames is a step of (20, -10): down at frame 10, moves at
    // 11, 12 and 13, the last one on the end point, and the up at 14.
    const Step drag[] = {{10, K::Down, {100, 200}}, {11, K::Move, {120, 190}}, {12, K::Move, {140, 180}},
                         {13, K::Move, {160, 170}}, {14, K::Up, {0, 0}}};
    for (const Step& d : drag) {
        SCOPED_TRACE("frame " + std::to_string(d.frame));
        const auto at = s.CommandsAt(d.frame);
        // Exactly one command a frame: the up must not share frame 13 with the last move.
        ASSERT_EQ(at.size(), 1u);
        EXPECT_EQ(at[0]->kind, d.kind);
        EXPECT_EQ(at[0]->finger, 1);
        // The {0, 0} in the table's up row is only a filler, so the point of an up is not
        // compared.
        if (d.kind != K::Up) {
            EXPECT_NEAR(at[0]->point.x, d.point.x, 1e-3f);
            EXPECT_NEAR(at[0]->point.y, d.point.y, 1e-3f);
        }
    }
    // The last frame counts what the drag expands to, 10 + 3 + 1, and not just the frame written
    // on its line.
    EXPECT_EQ(s.LastFrame(), 14);
}

// What one line may expand to is bounded, so a short script can never hold a huge one.
TEST(InputScript, OneLineExpandsToABoundedNumberOfCommands) {
    struct Case {
        const char* name;
        std::string text;
        size_t commands; // 0: rejected
        const char* message;
    };
    const int most = InputScript::kMaxDragFrames;
    // The longest drag makes its moves plus a down and an up, so 600 frames give 602 commands. The
    // last case has an allowed length but would end at 2147483600 + 600 + 1, which is more than a
    // 32-bit int holds (2147483647), so the end is checked apart from the length. The messages
    // spell out 600 and have to change together with kMaxDragFrames.
    const Case cases[] = {
        {"the longest drag", "0 drag 0 0 10 10 " + std::to_string(most), static_cast<size_t>(most) + 2, ""},
        {"one frame longer", "0 drag 0 0 10 10 " + std::to_string(most + 1), 0, "at most 600"},
        {"a hundred thousand frames", "0 drag 0 0 10 10 100000", 0, "at most 600"},
        {"a drag that would end past the last frame", "2147483600 drag 0 0 10 10 600", 0,
         "ends past the last frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputScript s;
        std::string error;
        const bool ok = s.Parse(c.text, error);
        EXPECT_EQ(ok, c.commands > 0) << error;
        // A rejected line leaves this new script empty, which is why 0 can stand for rejected in
        // the table.
        EXPECT_EQ(s.commands().size(), c.commands);
        if (!ok) {
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
        }
    }
}

TEST(InputScript, RejectsBadFingersAndDrags) {
    struct Case {
        const char* text;
        const char* message;
    };
    // 32 is the first id past the range, and 1.5 shows that an id must be whole. A click takes no
    // finger id, so its third number is left-over text, while a tap accepts one.
    const Case cases[] = {
        {"1 down 1 2 32", "line 1: expected a finger id from 0 to 31"},
        {"1 up -1", "line 1: expected a finger id from 0 to 31"},
        {"1 tap 1 2 1.5", "line 1: expected a finger id"},
        {"1 drag 1 2 3", "line 1: expected X0 Y0 X1 Y1 FRAMES"},
        {"1 drag 1 2 3 4 0", "line 1: expected a frame count of at least 1"},
        {"1 drag 1 2 3 4 5 1 x", "line 1: unexpected text"},
        {"1 click 1 2 3", "line 1: unexpected text"},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
        EXPECT_TRUE(s.commands().empty()) << c.text;
    }
}

TEST(InputScript, FeedsInputToTheCollectorAndLeavesTheRestToTheHost) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("0 tap-path Canvas/Start\n"
                        "0 tap-path Canvas/Hidden\n"
                        "0 down 7 8 3\n"
                        "0 hold Escape\n"
                        "0 text あ\n"
                        "0 screenshot shot.png\n"
                        "0 click 10 10\n"
                        "1 tap-path Canvas/Missing\n"
                        "1 press S\n"
                        "1 quit\n",
                        error))
        << error;
    // Plays the host's element lookup, with one path for each outcome: found at (375, 100),
    // hidden, or not found.
    const auto locate = [](const std::string& path) {
        if (path == "Canvas/Hidden") return TapTarget{.miss = TapTarget::Miss::Hidden};
        if (path != "Canvas/Start") return TapTarget{.miss = TapTarget::Miss::NotFound};
        return TapTarget{.screen = {375, 100}};
    };
    InputCollector in;
    using K = ScriptCommand::Kind;
    // The seven commands of frame 0 split three ways: the tap on Canvas/Start, the down, the hold
    // and the text go to the collector, the screenshot and the click come back for the host, and
    // the tap on the hidden element becomes a miss.
    InputScript::Fed fed = s.Feed(0, in, locate);
    // A reference into fed, so it has to be read before fed is assigned again for frame 1.
    const auto& rest = fed.forHost;
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0]->kind, K::Screenshot);
    EXPECT_EQ(rest[1]->kind, K::Click);
    EXPECT_EQ(fed.misses, std::vector<std::string>{"tap-path Canvas/Hidden: hidden (inactive)"})
        << "a tap-path that taps nothing says why";
    InputFrame f = in.NextFrame();
    ASSERT_EQ(f.touches.size(), 2u);
    EXPECT_EQ(f.touches[0].fingerId, 0);
    EXPECT_EQ(f.touches[0].position, glm::vec2(375, 100)) << "tap-path taps the element's centre";
    EXPECT_EQ(f.touches[1].fingerId, 3);
    EXPECT_EQ(f.keysHeld, std::vector<KeyCode>{KeyCode::Escape});
    EXPECT_EQ(f.text, "あ");

    fed = s.Feed(1, in, locate);
    ASSERT_EQ(fed.forHost.size(), 1u);
    EXPECT_EQ(fed.forHost[0]->kind, K::Quit);
    // The list holds the misses of this frame alone; the hidden element of frame 0 is not
    // repeated.
    EXPECT_EQ(fed.misses, std::vector<std::string>{"tap-path Canvas/Missing: not found"});
    f = in.NextFrame();
    ASSERT_EQ(f.touches.size(), 2u) << "nothing to tap at a missing path";
    // Frame 1 feeds no touch, yet both fingers are reported: the tap of frame 0 lifts by itself
    // one frame later, and finger 3, which had a down but no up, stays where it is.
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f.touches[1].phase, TouchPhase::Stationary);
    // Escape is still held from frame 0, as nothing released it, and the press of S joins it.
    EXPECT_EQ(f.keysHeld, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::S}));
}

} // namespace
} // namespace engine
