// What a newcomer sees when a start cannot go ahead: help without a display, a display that cannot be
// opened, a scene the game does not have. None of these needs a working display.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "render/ChildProcess.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;

// What one finished child process left: the value Wait returned and the whole text of its log,
// which the tests stream into their failure messages.
struct Outcome {
    int code = 0;
    std::string output;
};

// Runs a program to its end and collects its result. The process id in the log name keeps test
// processes running at the same time apart; calls within one process reuse the name, so each
// removes its log after reading it.
Outcome Start(const std::vector<std::string>& _argv, const std::map<std::string, std::string>& _env) {
    const fs::path log = fs::temp_directory_path() / ("driftblade-start-" + std::to_string(::getpid()) + ".log");
    ChildProcess child;
    Outcome run;
    // EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns an Outcome.
    EXPECT_TRUE(child.Start(_argv, _env, log));
    run.code = child.Wait(60.0);
    run.output = ReadFile(log);
    fs::remove(log);
    return run;
}

// Leak detection is off because a leak report would change the exit code, and the tests compare
// that code exactly.
const std::map<std::string, std::string> kNoDisplay = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}, {"ASAN_OPTIONS", "detect_leaks=0"}};

TEST(StartupMessages, PlayScriptPrintsItsHelpWithoutADisplay) {
    const Outcome run = Start({DRIFTBLADE_SOURCE_DIR "/scripts/play", "--help"}, kNoDisplay);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("usage: scripts/play"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
    // Here npos is the wanted result: the help must come without the complaint about the display.
    EXPECT_EQ(run.output.find("no display"), std::string::npos) << run.output;
}

TEST(StartupMessages, ADisplayThatCannotBeOpenedIsNamed) {
    // A copy, so the other display variables stay empty and the shared map is untouched.
    auto env = kNoDisplay;
    env["DISPLAY"] = ":987"; // nothing listens there
    const Outcome run = Start({DRIFTBLADE_GAME_BINARY, "--frames", "1", "--mute"}, env);
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find("the display could not be opened"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("DISPLAY=:987"), std::string::npos) << run.output;
}

TEST(StartupMessages, TheGameHasNoTestScenesAndSaysSo) {
    const Outcome run = Start({DRIFTBLADE_GAME_BINARY, "--scene", "DesktopDemo", "--frames", "1", "--mute"}, kNoDisplay);
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find("no scene named DesktopDemo"), std::string::npos) << run.output;
}

} // namespace
} // namespace render_test
