// A quit request from outside (SIGTERM, as a session's end or a service manager sends) is answered
// whatever the program is doing: between frames the run ends as a closed window ends it; inside a
// load that holds the main thread for a minute the process ends within a second or so instead.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "render/ChildProcess.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Gives each test its own X server and output directory, and one program to start, signal and wait
// for.
class QuitRequest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::current_path() / "render-out" / info->name();
        // Files of an earlier run must go: an old running.png would end the wait for the first
        // screenshot before the game had drawn anything.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        std::string error;
        m_xvfb = std::make_unique<XvfbDisplay>();
        // A fatal failure here keeps the test body from running, so display() is not used without
        // a server.
        ASSERT_TRUE(m_xvfb->Start(m_dir / "xvfb.log", error)) << error;
    }

    bool Start(const std::string& _program, const std::vector<std::string>& _args) {
        std::vector<std::string> argv = {_program};
        argv.insert(argv.end(), _args.begin(), _args.end());
        return m_game.Start(argv,
                            {{"DISPLAY", m_xvfb->display()},
                             {"WAYLAND_DISPLAY", ""},
                             {"SDL_VIDEODRIVER", "x11"},
                             {"SDL_AUDIODRIVER", "dummy"},
                             {"LIBGL_ALWAYS_SOFTWARE", "1"},
                             {"ASAN_OPTIONS", "detect_leaks=0"},
                             {"DRIFTBLADE_DATA_HOME", (m_dir / "data").string()},
                             {"DRIFTBLADE_CONFIG_HOME", (m_dir / "config").string()},
                             {"XDG_STATE_HOME", (m_dir / "state").string()}},
                            Log());
    }
    fs::path Log() const { return m_dir / "game.log"; }
    // Polls every 50 ms. The last call after the deadline counts a condition that came true during
    // the final sleep.
    bool WaitFor(const std::function<bool()>& _ready, double _seconds) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(_seconds);
        while (Clock::now() < deadline) {
            if (_ready()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return _ready();
    }

    fs::path m_dir;
    std::unique_ptr<XvfbDisplay> m_xvfb;
    // Declared after m_xvfb and so destroyed before it: a game left running by a failed assertion
    // is stopped while its display is still up.
    ChildProcess m_game;
};

TEST_F(QuitRequest, ALoadThatHoldsTheMainThreadIsCutShort) {
    ASSERT_TRUE(Start(DRIFTBLADE_TESTBED_BINARY, {"--scene", "SlowLoad", "--mute", "--uncapped"}));
    // The signal must arrive inside the load, so the test waits until the log shows that building
    // has begun.
    ASSERT_TRUE(
        WaitFor([&] { return ReadFile(Log()).find("slow load: building") != std::string::npos; }, 60.0))
        << ReadFile(Log());
    const auto asked = Clock::now();
    ASSERT_TRUE(m_game.Signal(SIGTERM));
    // The limit is longer than the 5 seconds allowed below, so a slow exit still yields its real
    // code and time; past 15 seconds Wait stops the child and returns -1.
    const int code = m_game.Wait(15.0);
    const double took = std::chrono::duration<double>(Clock::now() - asked).count();
    // 128 + 15 is 143, which Wait returns for a child ended by SIGTERM as well as for one that
    // exits with that code, so the log line is checked too.
    EXPECT_EQ(code, 128 + SIGTERM) << "took " << took << " s\n" << ReadFile(Log());
    EXPECT_LT(took, 5.0);
    EXPECT_NE(ReadFile(Log()).find("quit requested during a long step"), std::string::npos)
        << ReadFile(Log());
}

TEST_F(QuitRequest, BetweenFramesTheRunEndsAsAClosedWindowEndsIt) {
    const fs::path script = m_dir / "input.txt";
    const fs::path shot = m_dir / "running.png";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the game starts.
    std::ofstream(script) << "30 screenshot " << shot.string() << "\n";
    ASSERT_TRUE(Start(DRIFTBLADE_GAME_BINARY, {"--scene", "MainScene", "--mute", "--fixed-dt", "0.0333333",
                                               "--script", script.string()}));
    // The screenshot asked for at frame 30 shows that frames are running, so the signal does not
    // fall into the start-up.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(shot); }, 120.0)) << ReadFile(Log());
    ASSERT_TRUE(m_game.Signal(SIGTERM));
    // Zero means the program caught the signal and left by itself; the default action of SIGTERM
    // would give 143.
    EXPECT_EQ(m_game.Wait(15.0), 0) << ReadFile(Log());
    EXPECT_NE(ReadFile(Log()).find("quit requested (signal 15); stopping"), std::string::npos)
        << ReadFile(Log());
}

} // namespace
} // namespace render_test
