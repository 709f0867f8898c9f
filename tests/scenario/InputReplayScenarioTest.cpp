// Scripted input on the real main scene: many fingers through the collector both hosts share, and a
// scripted run that replays exactly, in this process and in driftblade_headless.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "MainSceneRun.h"
#include "engine/input/Input.h"

namespace {

// The terms accepted once their pop-up has popped in (the headless program plays on an empty save; a
// tap on nothing does nothing), the start touch, the first tutorial answered, then a drag while a
// second finger rests and a third taps.
constexpr const char* kScript = "10 tap-path Canvas/AgreementLayer/AgreementPopup/OK\n"
                                "12 tap-path Canvas/OpeningLayer/TouchStart\n"
                                "140 tap-path Canvas/Tutorial_HP/OK\n"
                                "150 down 120 300 1\n"
                                "152 drag 375 500 520 420 6\n"
                                "155 tap 600 900 2\n"
                                "165 up 1\n"
                                "170 press Escape\n";

std::string State(const MainSceneRun& _run) {
    std::mt19937 random = engine::Random::Engine(); // a copy: looking must not change the run
    // snprintf never writes past the size it is given, so a longer state would be cut short and
    // not overrun the buffer.
    char line[256];
    std::snprintf(line, sizeof line,
                  "t %.3f now %d step %d clock %u score %.0f paused %d objects %zu random %u",
                  engine::Time::time, static_cast<int>(_run.hub->m_nowScene), _run.hub->m_startStep,
                  _run.hub->m_passTime, _run.hub->m_score, _run.hub->IsGamePause(),
                  _run.host.scene().ObjectCount(), static_cast<unsigned>(random()));
    std::string out = line;
    // Touches follow as finger and phase, so finger 1 in phase 2 reads " | 1:2". The check of
    // frame 156 searches for this very form, and the two have to change together.
    for (const engine::Touch& t : engine::Input::touches())
        out += " | " + std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase));
    return out;
}

std::vector<std::string> Timeline(uint32_t _seed) {
    MainSceneRun run(_seed);
    std::vector<std::string> out;
    // The callback adds one line per frame, so 200 frames give 200 entries and the index is the
    // frame number.
    EXPECT_TRUE(run.PlayScript(kScript, 200, [&](int) { out.push_back(State(run)); }));
    // These two checks give the comparison its worth: two runs that both stayed on the title would
    // also have equal timelines.
    EXPECT_NE(static_cast<int>(run.hub->m_nowScene), 0) << "the start touch left the title";
    EXPECT_GT(run.hub->m_startStep, 12) << "the run start went through";
    return out;
}

TEST(InputReplay, TheSameScriptAndSeedGiveTheSameTimeline) {
    const std::vector<std::string> first = Timeline(77);
    const std::vector<std::string> second = Timeline(77);
    // The lengths are settled before the loop and the look at frame 156 index into both lists.
    ASSERT_EQ(first.size(), 200u);
    ASSERT_EQ(second.size(), first.size());
    // Stops at the first frame that differs, as the frames after it would mostly differ as a
    // consequence.
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "frame " << i;
    // In the script finger 0 drags for six frames from 152, finger 1 is down from 150 to 165, and
    // finger 2 taps at 155. Frame 156 is therefore where the three phases meet.
    EXPECT_NE(first[156].find("0:1 | 1:2 | 2:3"), std::string::npos)
        << "drag moving, resting finger, a tap ending: " << first[156];
}

TEST(InputReplay, FingersOtherThanTheMouseWorkTheRealScene) {
    MainSceneRun run;
    run.host.Step(2);
    // A thumb rests on the screen while another finger taps the start plate.
    run.Press(1, {60, 60});
    run.host.Step();
    const glm::vec2 plate = run.CenterOf("Canvas/OpeningLayer/TouchStart");
    run.Press(2, plate);
    // A frame has to pass between press and release so that the scene sees finger 2 go down before
    // it goes up.
    run.host.Step();
    run.Release(2);
    EXPECT_TRUE(run.host.RunUntil([&] { return run.hub->m_startStep > 0; }, 60))
        << "the start plate answers finger 2";
    // The tap of finger 2 must not have ended the touch of finger 1, which was down the whole
    // time.
    EXPECT_TRUE(run.host.input().IsTouching(1));
    run.Release(1);
    run.host.Step();
    EXPECT_FALSE(run.host.input().IsTouching(1));
}

std::string RunHeadless(const std::filesystem::path& _script, const std::string& _options) {
    // The error stream is dropped, so the text returned is the program's standard output alone.
    const std::string cmd = std::string(DRIFTBLADE_HEADLESS_BINARY) + " --script " + _script.string() + " " +
                            _options + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(cmd.c_str(), "r");
    // The message takes the place of the output, so the searches of the callers fail and print it.
    if (!pipe) return "cannot start " + cmd;
    std::array<char, 4096> buf;
    // Appends just the n bytes that were read. The loop ends when fread gives 0, at the end of the
    // output or on an error.
    while (const size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    // pclose waits for the program to end. A status other than 0 fails the test, but the output is
    // still returned for the messages of the caller.
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << cmd;
    return out;
}

TEST(InputReplay, TheHeadlessProgramPrintsTheSameTimelineTwice) {
    // The process number in the name keeps test programs that run at the same time from writing to
    // the same file.
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / ("driftblade-replay-" + std::to_string(getpid()) + ".txt");
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the program opens it. The added line comes after frame 170, the last one of
    // kScript, and asks for a picture the program cannot take.
    std::ofstream(script) << kScript << "171 screenshot never-written.png\n";
    const std::string first = RunHeadless(script, "--frames 200 --fixed-dt 0.05 --seed 5");
    const std::string second = RunHeadless(script, "--frames 200 --fixed-dt 0.05 --seed 5");
    std::filesystem::remove(script);
    EXPECT_EQ(first, second);
    // Two empty outputs would be equal too, so the lines that must appear are looked for as well.
    for (const char* expected :
         {"seed 5", "frame 150 touch 1 began (120.0, 300.0)", "frame 155 touch 2 began",
          "frame 171 screenshot skipped: no window", "ran 200 frames"})
        EXPECT_NE(first.find(expected), std::string::npos) << expected << " in\n" << first;
    // The search begins at frame 199, the last of 200 counted from 0, because the title's state is
    // nothing unusual in the early frames.
    EXPECT_EQ(first.find("now 0 step 0", first.find("frame 199 ")), std::string::npos)
        << "the scripted start touch left the title";
}

// The caller removes the file. _name keeps the scripts of one process apart, the process number
// those of different processes.
std::filesystem::path WriteScript(const std::string& _name, const std::string& _lines) {
    const std::filesystem::path script = std::filesystem::temp_directory_path() /
                                         ("driftblade-" + _name + "-" + std::to_string(getpid()) + ".txt");
    std::ofstream(script) << _lines;
    return script;
}

// The state line the timeline prints at that frame ("frame N t ..."), empty when there is none.
std::string StateAt(const std::string& _timeline, int _frame) {
    // The blank after the t matters: "frame 5 tap-path" and "frame 5 touch" also begin with "frame
    // 5 t", but only the state line goes on with a space.
    const std::string head = "frame " + std::to_string(_frame) + " t ";
    const size_t at = _timeline.find(head);
    // When no line break follows, the length is larger than the rest of the text, and substr stops
    // at its end.
    return at == std::string::npos ? std::string() : _timeline.substr(at, _timeline.find('\n', at) - at);
}

// Cuts from the column's own bar up to the next one: "| hp 90 | food 80" gives "| hp 90" for hp.
// The search for the end starts at + 2 so that it does not find the opening bar; the last column
// runs to the end of the line. An unknown name gives an empty text.
std::string Column(const std::string& _state, const std::string& _name) {
    const size_t at = _state.find("| " + _name + " ");
    return at == std::string::npos ? std::string() : _state.substr(at, _state.find(" |", at + 2) - at);
}

TEST(InputReplay, ATapPathThatTapsNothingIsALineOfTheTimeline) {
    const std::filesystem::path script = WriteScript("misses", "5 tap-path Canvas/Nope\n"
                                                               "6 tap-path Canvas/ItemLayer/Panel\n"
                                                               "7 quit\n");
    // No options are needed, as the script itself ends the program with quit at frame 7.
    const std::string out = RunHeadless(script, "");
    std::filesystem::remove(script);
    for (const char* expected : {"frame 5 tap-path Canvas/Nope: not found\n",
                                 "frame 6 tap-path Canvas/ItemLayer/Panel: hidden (inactive)\n"})
        EXPECT_NE(out.find(expected), std::string::npos) << expected << " in\n" << out;
    EXPECT_EQ(out.find("touch 0 began"), std::string::npos) << "neither tapped anything:\n" << out;
}

// The README's example, as a newcomer copies it: every tap-path finds its element, the first tutorial is
// answered, and the drag walks the player, all read from the timeline's columns.
TEST(InputReplay, TheReadmeExampleAnswersTheTutorialAndWalks) {
    std::ifstream readme(DRIFTBLADE_SOURCE_DIR "/README.md");
    ASSERT_TRUE(readme) << "no README";
    std::string lines, line;
    bool inExample = false;
    int tutorialFrame = -1, dragFrame = -1, dragFrames = 0;
    while (std::getline(readme, line)) {
        if (line.find("For example (`driftblade_headless") != std::string::npos) {
            inExample = true;
            continue;
        }
        if (!inExample) continue;
        // With position 0, rfind tests only whether the line starts with four blanks. Lines
        // without them are skipped until the example has begun, and the first one after it ends
        // the reading.
        if (line.rfind("    ", 0) != 0) {
            if (!lines.empty()) break;
            continue;
        }
        lines += line.substr(4) + "\n";
        int frame = 0;
        char verb[32] = {};
        char arg[128] = {};
        // At least a frame and a verb are required; a line such as "7 quit" passes with arg left
        // empty. The widths 31 and 127 leave room for the terminating zero in the two arrays.
        if (std::sscanf(line.c_str(), " %d %31s %127s", &frame, verb, arg) < 2) continue;
        if (std::string(arg) == "Canvas/Tutorial_HP/OK") tutorialFrame = frame;
        if (std::string(verb) == "drag") {
            dragFrame = frame;
            float x0, y0, x1, y1;
            // The leading frame is read and discarded, as it is already known. From "152 drag 375
            // 500 520 420 6" only the 6 is used later, as the length of the drag in frames.
            std::sscanf(line.c_str(), " %*d drag %f %f %f %f %d", &x0, &y0, &x1, &y1, &dragFrames);
        }
    }
    // Both start at -1, so a value below 0 means that the example had no such line.
    ASSERT_GE(tutorialFrame, 0) << "the example answers the first tutorial:\n" << lines;
    ASSERT_GE(dragFrame, 0) << "the example drags:\n" << lines;

    const std::filesystem::path script = WriteScript("readme", lines);
    const std::string out = RunHeadless(script, "");
    std::filesystem::remove(script);
    // This relies on the timeline naming a tap-path when it misses, as in "tap-path Canvas/Nope:
    // not found".
    EXPECT_EQ(out.find("tap-path Canvas"), std::string::npos) << "a tap-path of the example missed:\n" << out;
    EXPECT_NE(StateAt(out, tutorialFrame).find("step 13"), std::string::npos)
        << "the run start is done when the example answers its tutorial: " << StateAt(out, tutorialFrame);
    // In the frame of the answer the tutorial still has to be holding the game; by the frame of
    // the drag the pause must be gone, or the player could not walk.
    EXPECT_NE(StateAt(out, tutorialFrame).find("paused 1"), std::string::npos) << StateAt(out, tutorialFrame);
    EXPECT_NE(StateAt(out, dragFrame).find("paused 0"), std::string::npos) << "the tutorial was answered";
    const std::string before = Column(StateAt(out, dragFrame), "player");
    const std::string after = Column(StateAt(out, dragFrame + dragFrames), "player");
    // Without this check a missing column at the start of the drag would differ from a present one
    // at its end and pass for a walk.
    ASSERT_FALSE(before.empty()) << StateAt(out, dragFrame);
    EXPECT_NE(before, after) << "the drag walks the player";
    for (const char* column : {"hp", "food", "items", "beasts"})
        EXPECT_FALSE(Column(StateAt(out, dragFrame), column).empty())
            << column << " in " << StateAt(out, dragFrame);
}

} // namespace
