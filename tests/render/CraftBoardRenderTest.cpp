// The craft board and its result card as the desktop draws them, at 750x1334 so that a canvas unit is
// a pixel: the testbed's CraftBoard scene puts a spear and a stone on the board, a tap merges them,
// and each panel's colour is checked where the layout puts it.
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "engine/sdl/PngFile.h"
#include "render/ChildProcess.h"
#include "render/ImageStats.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;

bool IsBoardBrown(const glm::ivec3& c) {
    return c.r > 80 && c.r < 135 && c.g > 45 && c.g < 95 && c.b < 60 && c.r > c.b + 40;
}
bool IsParchment(const glm::ivec3& c) {
    return c.r > 220 && c.g > 200 && c.b > 160 && c.r > c.b + 10;
}
bool IsGold(const glm::ivec3& c) {
    return c.r > 220 && c.g > 160 && c.b < 140;
}
bool IsNavy(const glm::ivec3& c) {
    return c.r < 60 && c.b < 120 && c.b > c.r + 25;
}

// A region in canvas units of the 750x1334 layout, from the top left, on the drawn frame.
Region At(const engine::sdl::RgbaImage& _img, int _x, int _y, int _w, int _h) {
    const double sx = _img.width / 750.0, sy = _img.height / 1334.0;
    return Region{static_cast<int>(_x * sx), static_cast<int>(_y * sy), static_cast<int>(_w * sx),
                  static_cast<int>(_h * sy)};
}

class CraftBoardRender : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::current_path() / "render-out" / info->name();
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        std::string error;
        ASSERT_TRUE(m_xvfb.Start(m_dir / "xvfb.log", error)) << error;
    }

    // The CraftBoard scene for _frames frames of 1/30 s with the script; its last frame.
    engine::sdl::RgbaImage Play(int _frames, const std::string& _script) {
        const fs::path script = m_dir / "input.txt";
        std::ofstream(script) << _script;
        const fs::path shot = m_dir / "screenshot.png";
        ChildProcess game;
        EXPECT_TRUE(
            game.Start({DRIFTBLADE_TESTBED_BINARY, "--scene", "CraftBoard", "--frames",
                        std::to_string(_frames), "--fixed-dt", "0.0333333", "--size", "750x1334", "--script",
                        script.string(), "--screenshot", shot.string(), "--mute", "--uncapped"},
                       {{"DISPLAY", m_xvfb.display()},
                        {"WAYLAND_DISPLAY", ""},
                        {"SDL_VIDEODRIVER", "x11"},
                        {"SDL_AUDIODRIVER", "dummy"},
                        {"LIBGL_ALWAYS_SOFTWARE", "1"},
                        {"ASAN_OPTIONS", "detect_leaks=0"},
                        {"DRIFTBLADE_DATA_HOME", (m_dir / "data").string()},
                        {"DRIFTBLADE_CONFIG_HOME", (m_dir / "config").string()}},
                       m_dir / "game.log"));
        EXPECT_EQ(game.Wait(300.0), 0) << ReadFile(m_dir / "game.log");
        return Read(shot);
    }
    engine::sdl::RgbaImage Read(const fs::path& _png) {
        engine::sdl::RgbaImage img;
        std::string error;
        EXPECT_TRUE(engine::sdl::ReadPng(_png, img, error)) << error;
        return img;
    }

    fs::path m_dir;
    XvfbDisplay m_xvfb;
};

TEST_F(CraftBoardRender, BoardInTheUpperPartThenTheResultCardAfterAMerge) {
    const fs::path boardShot = m_dir / "board.png";
    // The scene's run start and item tutorials are over well before frame 400.
    const auto card = Play(580, "400 screenshot " + boardShot.string() +
                                    "\n410 tap-path Canvas/CraftLayer/Board/MergeRandButton\n");
    const auto board = Read(boardShot);
    ASSERT_GT(board.width, 700);
    ASSERT_GT(card.width, 700);

    // The board spans x 15..735, y 16..486 from the top, the item screen below it.
    struct Expect {
        const char* what;
        Region region;
        PixelTest test;
        double share;
    };
    const Expect onBoard[] = {
        {"the board between its slots and buttons", At(board, 330, 300, 130, 60), IsBoardBrown, 0.95},
        {"the first slot's card", At(board, 45, 100, 14, 90), IsParchment, 0.9},
        {"the empty fifth potential row", At(board, 540, 232, 170, 20), IsParchment, 0.9},
        {"the roulette merge button", At(board, 200, 401, 150, 10), IsOrange, 0.9},
        {"the random merge button", At(board, 420, 401, 150, 10), IsGreen, 0.9},
    };
    for (const auto& c : onBoard)
        EXPECT_GE(Share(board, c.region, c.test), c.share)
            << c.what << ": " << Describe(MeanColor(board, c.region));
    EXPECT_LT(Share(board, At(board, 100, 600, 550, 200), IsBoardBrown), 0.2)
        << "nothing of the board below it";

    // The card of the holy sword, alone: the screens are away while it shows.
    const Expect onCard[] = {
        {"the card's gold frame", At(card, 76, 400, 4, 300), IsGold, 0.9},
        {"the holy title", At(card, 98, 226, 30, 38), IsGold, 0.8},
        {"the panel between the name and the potentials", At(card, 110, 700, 530, 70), IsNavy, 0.95},
        {"the new-design badge", At(card, 488, 284, 18, 32), IsRed, 0.8},
        {"the OK button", At(card, 270, 1030, 210, 8), IsOrange, 0.9},
    };
    for (const auto& c : onCard)
        EXPECT_GE(Share(card, c.region, c.test), c.share)
            << c.what << ": " << Describe(MeanColor(card, c.region));
    EXPECT_LT(Share(card, At(card, 330, 300, 130, 60), IsBoardBrown), 0.05) << "the board is away";
}

} // namespace
} // namespace render_test
