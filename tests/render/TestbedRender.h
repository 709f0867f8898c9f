#pragma once
// The render tests' fixture for the testbed's scenes: a virtual display of its own, a scene played for
// some frames of 1/30 s with an input script at 750x1334 (a canvas unit is a pixel), and its last frame
// read back, with the game's folders under the test's own output folder.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/sdl/PngFile.h"
#include "render/ChildProcess.h"
#include "render/ImageStats.h"

namespace render_test {

// A region in canvas units of the 750x1334 layout, from the top left, on the drawn frame (which may be
// a pixel or two smaller than the window).
inline Region At(const engine::sdl::RgbaImage& _img, int _x, int _y, int _w, int _h) {
    const double sx = _img.width / 750.0, sy = _img.height / 1334.0;
    return Region{static_cast<int>(_x * sx), static_cast<int>(_y * sy), static_cast<int>(_w * sx),
                  static_cast<int>(_h * sy)};
}

class TestbedRender : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::current_path() / "render-out" / info->name();
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        std::string error;
        ASSERT_TRUE(m_xvfb.Start(m_dir / "xvfb.log", error)) << error;
    }

    // The testbed's scene for _frames frames with the script; its last frame.
    engine::sdl::RgbaImage Play(const std::string& _scene, int _frames, const std::string& _script = "") {
        const std::filesystem::path script = m_dir / "input.txt";
        std::ofstream(script) << _script;
        const std::filesystem::path shot = m_dir / "screenshot.png";
        ChildProcess game;
        EXPECT_TRUE(
            game.Start({DRIFTBLADE_TESTBED_BINARY, "--scene", _scene, "--frames", std::to_string(_frames),
                        "--fixed-dt", "0.0333333", "--size", "750x1334", "--script", script.string(),
                        "--screenshot", shot.string(), "--mute", "--uncapped"},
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
    static engine::sdl::RgbaImage Read(const std::filesystem::path& _png) {
        engine::sdl::RgbaImage img;
        std::string error;
        EXPECT_TRUE(engine::sdl::ReadPng(_png, img, error)) << error;
        return img;
    }

    std::filesystem::path m_dir;
    XvfbDisplay m_xvfb;
};

} // namespace render_test
