// The game binary under Xvfb with Mesa's software renderer: scripted play, then the screenshot it
// writes is checked for the scene and the UI where they belong.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/app/SceneManager.h"
#include "engine/sdl/PngFile.h"
#include "render/ChildProcess.h"
#include "render/ImageStats.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;

class RenderScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::current_path() / "render-out" / info->name();
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        std::string error;
        m_xvfb = std::make_unique<XvfbDisplay>();
        ASSERT_TRUE(m_xvfb->Start(m_dir / "xvfb.log", error)) << error;
    }

    std::map<std::string, std::string> GameEnv() const {
        return {{"DISPLAY", m_xvfb->display()},
                {"WAYLAND_DISPLAY", ""},
                {"SDL_VIDEODRIVER", "x11"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"LIBGL_ALWAYS_SOFTWARE", "1"},
                // Mesa and fontconfig keep their caches to the end; that is not ours to report.
                {"ASAN_OPTIONS", "detect_leaks=0"},
                {"DRIFTBLADE_DATA_HOME", (m_dir / "data").string()},
                {"DRIFTBLADE_CONFIG_HOME", (m_dir / "config").string()},
                {"DRIFTBLADE_PICTURES_HOME", (m_dir / "pictures").string()}};
    }

    // Runs the game for `frames` frames of 1/30 s with the script and returns its last frame.
    engine::sdl::RgbaImage Play(const std::string& scene, int frames, const std::string& script,
                                const std::string& windowSize = "375x667",
                                const std::map<std::string, std::string>& soundEnv = {}) {
        const fs::path scriptFile = m_dir / "input.txt";
        std::ofstream(scriptFile) << script;
        const fs::path shot = m_dir / "screenshot.png";
        // The game's own scenes play in the game; the test scenes only in the testbed.
        const char* program =
            engine::SceneManager::Has(scene) ? DRIFTBLADE_GAME_BINARY : DRIFTBLADE_TESTBED_BINARY;
        std::vector<std::string> args = {
            program,      "--scene", scene,      "--frames", std::to_string(frames), "--fixed-dt",
            "0.0333333",  "--size",  windowSize, "--script", scriptFile.string(),    "--screenshot",
            shot.string()};
        auto env = GameEnv();
        if (soundEnv.empty()) {
            args.push_back("--mute");
            args.push_back("--uncapped");
        }
        for (const auto& [k, v] : soundEnv)
            env[k] = v;
        ChildProcess game;
        EXPECT_TRUE(game.Start(args, env, m_dir / "game.log"));
        const int code = game.Wait(300.0);
        EXPECT_EQ(code, 0) << "game log:\n" << ReadFile(m_dir / "game.log");
        engine::sdl::RgbaImage img;
        std::string error;
        EXPECT_TRUE(engine::sdl::ReadPng(shot, img, error)) << error << "\n" << ReadFile(m_dir / "game.log");
        return img;
    }

    fs::path m_dir;
    std::unique_ptr<XvfbDisplay> m_xvfb;
};

// The demo's layout is known: sky, island, the red crate, the header bar and the orange button.
TEST_F(RenderScreenshot, DemoSceneShowsWorldAndCanvasWhereTheyBelong) {
    const auto img = Play("DesktopDemo", 60,
                          "10 tap-path Canvas/StartButton\n"
                          "20 tap 375 200\n" // the same button by its pixel position
                          "30 hold Left\n"
                          "45 release Left\n");
    ASSERT_EQ(img.width, 750);
    ASSERT_EQ(img.height, 1334);
    EXPECT_GT(DistinctColors(img), 300) << "the picture is nearly flat";

    struct Expect {
        const char* what;
        Region region;
        PixelTest test;
        double share;
    };
    const Expect checks[] = {
        {"header bar is dark", {0, 10, 750, 120}, IsDark, 0.7},
        {"sky is blue", {400, 150, 200, 40}, IsBlue, 0.9},
        {"island is green", {450, 700, 100, 80}, IsGreen, 0.9},
        {"crate is red", {40, 580, 100, 90}, IsRed, 0.8},
        {"sea is blue", {20, 1250, 120, 60}, IsBlue, 0.9},
        {"button is orange", {175, 1080, 400, 15}, IsOrange, 0.9},
        {"day gauge ring is yellow on its right half", {680, 200, 30, 60}, IsYellow, 0.3},
        {"hp bar fill is green", {50, 220, 150, 20}, IsGreen, 0.9},
    };
    for (const auto& c : checks)
        EXPECT_GE(Share(img, c.region, c.test), c.share)
            << c.what << ": " << Describe(MeanColor(img, c.region));

    // Two taps made the label "タップ 2 回" with a yellow number: input reached the UI and the text drew.
    EXPECT_GT(Share(img, {175, 1074, 400, 120}, IsYellow), 0.002);
    EXPECT_GT(Share(img, {175, 1074, 400, 120}, IsWhite), 0.02);
    // Holding the left arrow moved the blue player capsule to the left edge.
    EXPECT_GT(Share(img, {100, 700, 70, 110}, IsBlue), 0.8) << Describe(MeanColor(img, {100, 700, 70, 110}));
    EXPECT_LT(Share(img, {340, 700, 70, 110}, IsBlue), 0.1) << "and left its start empty";
}

// A landscape window shows the portrait frame between black bars, and a real mouse click in the
// window lands on the button under it.
TEST_F(RenderScreenshot, WindowLetterboxesAndMapsClicksIntoTheFrame) {
    // 700x500 window: the frame is 281 px wide from x = 209.5; the start button's centre, 200 px above
    // the frame's bottom, is at window (350, 425).
    auto windowShot = [&](const std::string& name, const std::string& clicks) {
        const fs::path shot = m_dir / name;
        Play("DesktopDemo", 40, clicks + "30 window-shot " + shot.string() + "\n", "700x500");
        engine::sdl::RgbaImage win;
        std::string error;
        EXPECT_TRUE(engine::sdl::ReadPng(shot, win, error)) << error;
        return win;
    };
    const auto win = windowShot("clicked.png", "5 click 350 425\n");
    ASSERT_EQ(win.width, 700);
    ASSERT_EQ(win.height, 500);
    auto black = [](const glm::ivec3& c) { return c.r + c.g + c.b < 10; };
    EXPECT_GT(Share(win, {0, 0, 200, 500}, black), 0.99) << "left bar";
    EXPECT_GT(Share(win, {500, 0, 200, 500}, black), 0.99) << "right bar";
    EXPECT_GT(Share(win, {290, 410, 120, 30}, IsOrange), 0.5) << "the button inside the frame";

    // The click counted: the yellow number shows on the label; a click on the bar does nothing.
    const auto missed = windowShot("missed.png", "5 click 100 425\n");
    const Region label{270, 400, 160, 45};
    EXPECT_GT(Share(win, label, IsYellow), 0.001);
    EXPECT_GT(Share(win, label, IsYellow), 3.0 * Share(missed, label, IsYellow));
}

// A window a little larger than the frame shows it pixel for pixel between bars, drawn in place in the
// window: the screenshot is that very picture, nothing the scene clears or draws reaches the bars, and a
// click still lands on the button under it.
TEST_F(RenderScreenshot, FrameShownOneToOneIsDrawnInPlaceBetweenBars) {
    // 900x1500 window: the 750x1334 frame sits at (75, 83); the start button's centre at window (450, 1217).
    const fs::path windowFile = m_dir / "window.png";
    const auto shot =
        Play("DesktopDemo", 40, "5 click 450 1217\n39 window-shot " + windowFile.string() + "\n", "900x1500");
    ASSERT_EQ(shot.width, 750);
    ASSERT_EQ(shot.height, 1334);
    engine::sdl::RgbaImage win;
    std::string error;
    ASSERT_TRUE(engine::sdl::ReadPng(windowFile, win, error)) << error;
    ASSERT_EQ(win.width, 900);
    ASSERT_EQ(win.height, 1500);

    engine::sdl::RgbaImage inWindow;
    inWindow.width = shot.width;
    inWindow.height = shot.height;
    const size_t row = static_cast<size_t>(shot.width) * 4;
    for (int y = 0; y < shot.height; ++y) {
        const auto from = win.pixels.begin() + static_cast<std::ptrdiff_t>(((y + 83) * win.width + 75) * 4);
        inWindow.pixels.insert(inWindow.pixels.end(), from, from + static_cast<std::ptrdiff_t>(row));
    }
    EXPECT_EQ(ChangedShare(shot, inWindow, 0), 0.0) << "the screenshot is the picture the window shows";
    EXPECT_GT(DistinctColors(shot), 300) << "the picture is nearly flat";

    auto black = [](const glm::ivec3& c) { return c.r + c.g + c.b < 10; };
    const struct {
        const char* bar;
        Region region;
    } bars[] = {{"left", {0, 0, 75, 1500}},
                {"right", {825, 0, 75, 1500}},
                {"above", {75, 0, 750, 83}},
                {"below", {75, 1417, 750, 83}}};
    for (const auto& b : bars)
        EXPECT_EQ(Share(win, b.region, black), 1.0)
            << b.bar << " bar: " << Describe(MeanColor(win, b.region));

    EXPECT_GT(Share(shot, {175, 1074, 400, 120}, IsYellow), 0.002) << "the click reached the start button";
}

// The rewarded-video stand-in covers the screen with its countdown, then pays out.
TEST_F(RenderScreenshot, RewardedVideoStandInCountsDownAndRewards) {
    {
        const auto img = Play("DesktopDemo", 40, "5 tap-path Canvas/VideoButton\n");
        EXPECT_GT(Share(img, {0, 0, 750, 1334}, IsDark), 0.9) << "the overlay covers the game";
        EXPECT_GT(Share(img, {275, 567, 200, 200}, IsYellow), 0.05) << "the seconds left show in the middle";
    }
    {
        // 5 s of video at 30 frames a second, then the label says the reward came.
        const auto img = Play("DesktopDemo", 200, "5 tap-path Canvas/VideoButton\n");
        EXPECT_LT(Share(img, {0, 0, 750, 1334}, IsDark), 0.5) << "the overlay is gone";
        EXPECT_GT(Share(img, {0, 0, 750, 1334}, IsGreen), 0.2);
    }
}

// Sound goes through the mixer to the device: SDL's file-writing driver records what it was given.
TEST_F(RenderScreenshot, SoundReachesTheDevice) {
    const fs::path raw = m_dir / "audio.raw";
    Play("DesktopDemo", 45, "15 tap-path Canvas/StartButton\n", "375x667",
         {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", raw.string()}});
    const std::string bytes = ReadFile(raw);
    const size_t n = bytes.size() / sizeof(float);
    ASSERT_GT(n, 48000u / 2) << "at least a quarter second of stereo sound was written";
    std::vector<float> samples(n);
    std::memcpy(samples.data(), bytes.data(), n * sizeof(float));
    // Loudness of every 20 ms of the left channel: the music is there throughout, the tap's blip on top.
    std::vector<double> rms;
    for (size_t start = 0; start + 960 * 2 <= n; start += 960 * 2) {
        double sum = 0.0;
        for (size_t i = start; i < start + 960 * 2; i += 2)
            sum += samples[i] * samples[i];
        rms.push_back(std::sqrt(sum / 960.0));
    }
    ASSERT_FALSE(rms.empty());
    std::vector<double> sorted = rms;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    EXPECT_GT(median, 0.02) << "the looping music plays";
    EXPECT_GT(sorted.back(), 1.5 * median) << "the blip of the tap stands out";
    for (float s : samples)
        ASSERT_LE(std::abs(s), 1.0f);
}

// The game's own main scene: the title as it starts, then a few seconds into a run started by a tap.
// Not a blank or flat frame, and the tap visibly changed what is shown.
TEST_F(RenderScreenshot, MainSceneRendersAndAnswersATap) {
    ASSERT_TRUE(engine::SceneManager::Has("MainScene")) << "the game's main scene is not registered";
    const fs::path title = m_dir / "title.png";
    // The run start waits about 2 s for the day's islands; 200 frames is past its loading overlay. A
    // new install is asked to accept the terms first.
    const auto img = Play("MainScene", 200,
                          "20 tap-path Canvas/AgreementLayer/AgreementPopup/OK\n30 screenshot " +
                              title.string() + "\n50 tap 375 400\n");
    engine::sdl::RgbaImage before;
    std::string error;
    ASSERT_TRUE(engine::sdl::ReadPng(title, before, error)) << error;
    EXPECT_EQ(before.width, 750);
    EXPECT_EQ(before.height, 1334);
    // A run may lower the render size a little (the game sets it); the frame stays portrait.
    EXPECT_NEAR(static_cast<double>(img.width) / img.height, 750.0 / 1334.0, 0.01);
    for (const auto* shot : std::initializer_list<const engine::sdl::RgbaImage*>{&before, &img}) {
        EXPECT_LT(MostCommonShare(*shot), 0.97) << "one colour fills the frame";
        EXPECT_GT(DistinctColors(*shot), 50) << "the picture is nearly flat";
        EXPECT_GT(Share(*shot, {0, 0, 750, 1334}, IsWhite), 0.0003) << "no text or light UI drawn";
    }
    EXPECT_GT(ChangedShare(before, img), 0.002) << "the tap changed nothing on screen";
}

// A label whose text changes every frame and a picture repainted every frame make an upload in the
// middle of the canvas batch each frame; the red boxes queued before them stay red in every frame.
TEST_F(RenderScreenshot, UploadsMidCanvasKeepQueuedQuadsTextures) {
    constexpr int kFrames = 20;
    std::string script;
    for (int f = 1; f < kFrames; ++f)
        script += std::to_string(f) + " screenshot " +
                  (m_dir / ("frame" + std::to_string(f) + ".png")).string() + "\n";
    Play("TextChurn", kFrames + 1, script);
    for (int f = 1; f < kFrames; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        engine::sdl::RgbaImage img;
        std::string error;
        ASSERT_TRUE(engine::sdl::ReadPng(m_dir / ("frame" + std::to_string(f) + ".png"), img, error))
            << error;
        ASSERT_EQ(img.width, 750);
        const Region redBeforeText{100, 125, 150, 150}, redBeforePicture{100, 525, 150, 150},
            picture{450, 525, 150, 150}, text{345, 140, 360, 120};
        EXPECT_GT(Share(img, redBeforeText, IsRed), 0.95) << Describe(MeanColor(img, redBeforeText));
        EXPECT_GT(Share(img, redBeforePicture, IsRed), 0.95) << Describe(MeanColor(img, redBeforePicture));
        EXPECT_GT(Share(img, picture, IsBlue), 0.95) << Describe(MeanColor(img, picture));
        EXPECT_GT(Share(img, text, IsWhite), 0.02) << "the score label draws";
    }
}

// One quad per world shader build (texture or not, dithered or not), the light on boards turned to
// and from it, and fog: each shows on the pixels the board's layout gives (see MaterialBoardScene.h).
TEST_F(RenderScreenshot, WorldShaderBuildsTextureDitherLightAndFog) {
    const auto img = Play("MaterialBoard", 3, "", "750x1334");
    ASSERT_EQ(img.width, 750);
    ASSERT_EQ(img.height, 1334);
    auto magenta = [](const glm::ivec3& c) { return c.r > 220 && c.b > 220 && c.g < 40; };
    struct Expect {
        const char* what;
        Region region;
        PixelTest test;
        double low, high; // share of the region's pixels that pass
    };
    // A screen-door dither keeps half the pixels in full colour and shows black through the rest;
    // a blend or a missing dither would colour them all.
    const Expect checks[] = {
        {"texture's red half", {60, 190, 120, 150}, IsRed, 0.95, 1.0},
        {"texture's blue half", {210, 190, 120, 150}, IsBlue, 0.95, 1.0},
        {"dithered texture's red half", {420, 190, 120, 150}, IsRed, 0.4, 0.6},
        {"dithered texture's blue half", {570, 190, 120, 150}, IsBlue, 0.4, 0.6},
        {"dithered texture lets black through", {420, 190, 270, 150}, IsDark, 0.4, 0.6},
        {"dithered green", {60, 440, 270, 150}, IsGreen, 0.4, 0.6},
        {"dithered green lets black through", {60, 440, 270, 150}, IsDark, 0.4, 0.6},
        {"plain yellow", {420, 440, 270, 150}, IsYellow, 0.95, 1.0},
        {"board facing the light is white", {150, 800, 90, 130}, IsWhite, 0.95, 1.0},
        {"board beyond the fog takes the fog colour", {260, 1090, 230, 150}, magenta, 0.95, 1.0},
    };
    for (const auto& c : checks) {
        const double share = Share(img, c.region, c.test);
        EXPECT_GE(share, c.low) << c.what << ": " << Describe(MeanColor(img, c.region));
        EXPECT_LE(share, c.high) << c.what << ": " << Describe(MeanColor(img, c.region));
    }
    // Turned away from the light, a board shows only the ambient share.
    const glm::dvec3 lit = MeanColor(img, {150, 800, 90, 130});
    const glm::dvec3 away = MeanColor(img, {510, 800, 90, 130});
    EXPECT_GT(lit.g, away.g + 100.0) << "facing: " << Describe(lit) << ", away: " << Describe(away);
    EXPECT_GT(away.g, 60.0) << "ambient light still reaches it: " << Describe(away);
}

// A new install's way into a run: the terms accepted, the offline notice answered when there is no
// backend (a tap where it is not shown does nothing), the start plate.
const std::string kNewInstallStart = "20 tap-path Canvas/AgreementLayer/AgreementPopup/OK\n"
                                     "30 tap-path Canvas/GeneralPopup_oneBtn/OK\n"
                                     "40 tap 375 400\n"
                                     "150 tap-path Canvas/GeneralPopup_oneBtn/OK\n"
                                     "250 tap-path Canvas/GeneralPopup_oneBtn/OK\n";

// A run on the main scene with the first tutorial answered: the home island stands around the player,
// who wakes on its beach: sand under the player's feet below the middle of the frame, grass and the
// sea in view.
TEST_F(RenderScreenshot, MainSceneRunShowsTheHomeIsland) {
    ASSERT_TRUE(engine::SceneManager::Has("MainScene")) << "the game's main scene is not registered";
    const auto img = Play("MainScene", 360, kNewInstallStart + "330 tap-path Canvas/Tutorial_HP/OK\n");
    ASSERT_GT(img.width, 0);
    const int w = img.width, h = img.height;
    const Region underPlayer{w * 3 / 10, h * 58 / 100, w * 4 / 10, h * 10 / 100};
    EXPECT_GT(Share(img, underPlayer, IsSand), 0.6)
        << "the beach under the player: " << Describe(MeanColor(img, underPlayer));
    const Region whole{0, 0, w, h};
    EXPECT_GT(Share(img, whole, IsGreen), 0.1) << "grass and trees";
    EXPECT_GT(Share(img, whole, IsSand), 0.15) << "the shore";
    EXPECT_GT(Share(img, whole, IsBlue), 0.05) << "the sea around the island";
}

// A run of the main scene shows the player where it stands, in the middle of the frame: its red
// shirt above its blue trousers.
TEST_F(RenderScreenshot, MainSceneRunShowsThePlayer) {
    ASSERT_TRUE(engine::SceneManager::Has("MainScene"));
    const auto img = Play("MainScene", 400, kNewInstallStart + "350 tap-path Canvas/Tutorial_HP/OK\n");
    ASSERT_GT(img.width, 0);
    auto scaled = [&img](int _x, int _y, int _w, int _h) {
        const double sx = img.width / 750.0, sy = img.height / 1334.0;
        return Region{static_cast<int>(_x * sx), static_cast<int>(_y * sy), static_cast<int>(_w * sx),
                      static_cast<int>(_h * sy)};
    };
    auto shirt = [](const glm::ivec3& c) { return c.r > 150 && c.g < 110 && c.b < 90 && c.r > 2 * c.g; };
    auto trousers = [](const glm::ivec3& c) { return c.b > 90 && c.r < 80 && c.g < 110 && c.b > c.g + 40; };
    const Region upper = scaled(315, 520, 120, 110);
    const Region lower = scaled(315, 620, 120, 110);
    EXPECT_GT(Share(img, upper, shirt), 0.05) << "the shirt: " << Describe(MeanColor(img, upper));
    EXPECT_GT(Share(img, lower, trousers), 0.03) << "the trousers: " << Describe(MeanColor(img, lower));
    EXPECT_LT(Share(img, scaled(0, 1000, 750, 300), shirt), 0.002) << "nothing else wears that red";
}

TEST(RenderNoDisplay, GameExitsWithAClearMessage) {
    const fs::path log =
        fs::temp_directory_path() / ("driftblade-nodisplay-" + std::to_string(::getpid()) + ".log");
    ChildProcess game;
    ASSERT_TRUE(game.Start({DRIFTBLADE_GAME_BINARY, "--frames", "1", "--mute"},
                           {{"DISPLAY", ""},
                            {"WAYLAND_DISPLAY", ""},
                            {"SDL_VIDEODRIVER", ""},
                            {"ASAN_OPTIONS", "detect_leaks=0"}},
                           log));
    EXPECT_EQ(game.Wait(60.0), 1);
    EXPECT_NE(ReadFile(log).find("driftblade:"), std::string::npos) << ReadFile(log);
    fs::remove(log);
}

} // namespace
} // namespace render_test
