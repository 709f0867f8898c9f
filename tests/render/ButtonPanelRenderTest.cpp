// The house buttons as a player sees them: walked into the house with the arrow keys, the three
// plates stand in their colours in a row under the player with the must-eat hint over the sleep
// button, and were not there before.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/sdl/PngFile.h"
#include "render/ChildProcess.h"
#include "render/ImageStats.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;

// The plates' faces left of their icons, and the hint's face under its text: centres from the frame's centre
// line and its bottom (a run may trim the frame by a pixel or two), where the layout puts them.
struct Spot {
    const char* what;
    glm::ivec2 centre;
    glm::ivec2 size;
    PixelTest test;
};
Region At(const engine::sdl::RgbaImage& _img, const Spot& _s) {
    return {_img.width / 2 + _s.centre.x - _s.size.x / 2, _img.height - _s.centre.y - _s.size.y / 2,
            _s.size.x, _s.size.y};
}
bool IsSalmon(const glm::ivec3& _c) {
    return _c.r > 170 && _c.g > 80 && _c.g < 160 && _c.b < 130;
}
bool IsViolet(const glm::ivec3& _c) {
    return _c.b > 150 && _c.r < 140 && _c.g < 150;
}
bool IsLeafGreen(const glm::ivec3& _c) {
    return _c.g > 130 && _c.r < 150 && _c.b < 140 && _c.g > _c.r + 30;
}
bool IsWarningRed(const glm::ivec3& _c) {
    return _c.r > 140 && _c.g < 70 && _c.b < 70;
}

const Spot kSpots[] = {
    {"the meat button", {-306, 434}, {18, 60}, IsSalmon},
    {"the sleep button", {-141, 434}, {18, 60}, IsViolet},
    {"the exit button", {24, 434}, {18, 60}, IsLeafGreen},
    {"the must-eat hint", {-85, 509}, {60, 4}, IsWarningRed},
};

TEST(ButtonPanelRender, HouseButtonsStandInTheirColoursWhereTheLayoutPutsThem) {
    const fs::path dir = fs::current_path() / "render-out" / "ButtonPanelRender";
    fs::remove_all(dir);
    fs::create_directories(dir);
    XvfbDisplay xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(dir / "xvfb.log", error)) << error;

    const fs::path before = dir / "before.png", inside = dir / "inside.png";
    // From the wake-up spot the house lies up and to the left; the house stops the walk and pauses.
    // The tutorials' OK is tried at a few frames (a tap where it is not shown does nothing). A new
    // install accepts the terms first, and answers the offline notice when there is no backend.
    std::ofstream(dir / "input.txt") << "20 tap-path Canvas/AgreementLayer/AgreementPopup/OK\n"
                                        "32 tap-path Canvas/OpeningLayer/TouchStart\n"
                                        "150 tap-path Canvas/GeneralPopup_oneBtn/OK\n"
                                        "250 tap-path Canvas/GeneralPopup_oneBtn/OK\n"
                                        "330 tap-path Canvas/Tutorial_HP/OK\n"
                                        "360 tap-path Canvas/Tutorial_HP/OK\n"
                                        "390 tap-path Canvas/Tutorial_HP/OK\n"
                                        "420 screenshot "
                                     << before.string()
                                     << "\n"
                                        "430 hold Left\n"
                                        "430 hold Up\n"
                                        "690 release Left\n"
                                        "690 release Up\n"
                                        "720 tap-path Canvas/Tutorial_home/OK\n"
                                        "750 tap-path Canvas/Tutorial_home/OK\n"
                                        "780 tap-path Canvas/Tutorial_home/OK\n";
    ChildProcess game;
    ASSERT_TRUE(game.Start({DRIFTBLADE_GAME_BINARY, "--scene", "MainScene", "--frames", "830", "--fixed-dt",
                            "0.0333333", "--size", "750x1334", "--script", (dir / "input.txt").string(),
                            "--screenshot", inside.string(), "--mute", "--uncapped"},
                           {{"DISPLAY", xvfb.display()},
                            {"WAYLAND_DISPLAY", ""},
                            {"SDL_VIDEODRIVER", "x11"},
                            {"SDL_AUDIODRIVER", "dummy"},
                            {"LIBGL_ALWAYS_SOFTWARE", "1"},
                            {"ASAN_OPTIONS", "detect_leaks=0"},
                            {"DRIFTBLADE_DATA_HOME", (dir / "data").string()},
                            {"DRIFTBLADE_CONFIG_HOME", (dir / "config").string()},
                            {"DRIFTBLADE_PICTURES_HOME", (dir / "pictures").string()}},
                           dir / "game.log"));
    ASSERT_EQ(game.Wait(300.0), 0) << ReadFile(dir / "game.log");

    engine::sdl::RgbaImage a, b;
    ASSERT_TRUE(engine::sdl::ReadPng(before, a, error)) << error;
    ASSERT_TRUE(engine::sdl::ReadPng(inside, b, error)) << error;
    ASSERT_NEAR(b.width, 750, 4);
    ASSERT_EQ(a.height, b.height);
    for (const Spot& s : kSpots) {
        const Region r = At(b, s);
        EXPECT_GT(Share(b, r, s.test), 0.9) << s.what << ": " << Describe(MeanColor(b, r));
        EXPECT_LT(Share(a, r, s.test), 0.1) << s.what << " before the house: " << Describe(MeanColor(a, r));
    }
}

} // namespace
} // namespace render_test
