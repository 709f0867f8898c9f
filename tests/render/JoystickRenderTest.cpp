// The floating stick as a player sees it: nothing before the finger goes down, then the ring under
// the finger and the knob pushed toward the drag, stopped at the rim.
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

// Screen points are pixels from the lower-left of the frame (a run may trim it by a pixel or two);
// picture rows run from the top.
constexpr int kPressX = 250, kPressY = 400;
// The drag goes to (460, 500); the knob stops 100 units from the base along it.
constexpr int kKnobX = 340, kKnobY = 443;

Region Around(const engine::sdl::RgbaImage& _img, int _x, int _y, int _half) {
    return {_x - _half, _img.height - _y - _half, 2 * _half, 2 * _half};
}

// The stick's white over the sea's blue.
bool IsPale(const glm::ivec3& _c) {
    return _c.r > 140 && _c.g > 180 && _c.b > 200;
}

TEST(JoystickRender, TheStickShowsUnderTheHeldFingerWithTheKnobAtTheRim) {
    const fs::path dir = fs::current_path() / "render-out" / "JoystickRender";
    fs::remove_all(dir);
    fs::create_directories(dir);
    XvfbDisplay xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(dir / "xvfb.log", error)) << error;

    const fs::path before = dir / "before.png", held = dir / "held.png";
    // The first tutorial comes when the run start is done, which depends on how much the day lays
    // out: the OK is tried at a few frames (a tap where it is not yet shown or already gone does nothing).
    // The terms are accepted first: the game plays on an empty save. Without a backend the title then
    // says it is offline once the preloads are done; that notice is answered too.
    std::ofstream(dir / "input.txt") << "30 tap-path Canvas/AgreementLayer/AgreementPopup/OK\n"
                                        "60 tap-path Canvas/OpeningLayer/TouchStart\n"
                                        "200 tap-path Canvas/GeneralPopup_oneBtn/OK\n"
                                        "300 tap-path Canvas/GeneralPopup_oneBtn/OK\n"
                                        "350 tap-path Canvas/Tutorial_HP/OK\n"
                                        "380 tap-path Canvas/Tutorial_HP/OK\n"
                                        "410 tap-path Canvas/Tutorial_HP/OK\n"
                                        "435 screenshot "
                                     << before.string()
                                     << "\n"
                                        "440 down 250 400\n"
                                        "443 move 280 420\n"
                                        "446 move 320 440\n"
                                        "450 move 460 500\n";
    ChildProcess game;
    ASSERT_TRUE(game.Start({DRIFTBLADE_GAME_BINARY, "--frames", "490", "--fixed-dt", "0.0333333", "--size",
                            "750x1334", "--script", (dir / "input.txt").string(), "--screenshot",
                            held.string(), "--mute", "--uncapped"},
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
    ASSERT_TRUE(engine::sdl::ReadPng(held, b, error)) << error;
    ASSERT_NEAR(b.width, 750, 4);
    ASSERT_EQ(a.height, b.height);
    // The ring's band lies 90 to 125 pixels from the base; look on its far side from the knob.
    const Region knob = Around(b, kKnobX, kKnobY, 20), ring = Around(b, kPressX - 108, kPressY - 20, 8);
    EXPECT_LT(Share(a, knob, IsPale), 0.05) << "no stick before the press: " << Describe(MeanColor(a, knob));
    EXPECT_LT(Share(a, ring, IsPale), 0.05) << Describe(MeanColor(a, ring));
    EXPECT_GT(Share(b, knob, IsPale), 0.9) << "the knob: " << Describe(MeanColor(b, knob));
    EXPECT_GT(Share(b, ring, IsPale), 0.5) << "the ring: " << Describe(MeanColor(b, ring));
    // Past the rim along the drag, where the finger is, the knob is not.
    const Region beyond = Around(b, 460, 500, 10);
    EXPECT_LT(Share(b, beyond, IsPale), 0.05) << Describe(MeanColor(b, beyond));
}

} // namespace
} // namespace render_test
