// The game in a window. Without arguments it plays the main scene; the flags serve unattended runs
// (render tests, benchmarks): a frame budget, a fixed frame time, scripted input and a closing screenshot.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "app/common/CommandLine.h"
#include "engine/core/Random.h"
#include "engine/sdl/DesktopHost.h"

namespace {

std::optional<int> ParseArgs(int argc, char** argv, engine::sdl::DesktopOptions& o,
                             std::optional<uint32_t>& seed) {
    CommandLine line(
        "driftblade [--scene NAME] [--size WxH] [--frames N] [--screenshot FILE.png]\n"
        "                  [--script FILE] [--fixed-dt SECONDS] [--seed N] [--uncapped] [--mute] [--hidden]",
        "In the game: the mouse is the finger, arrow keys move, Escape is the back key, F11 toggles full "
        "screen.");
    line.Custom("--scene", "scene to start (default LoadingScene, which brings up MainScene)",
                [&o](std::string_view _v, std::string&) {
                    o.scene = _v;
                    o.fallbackScene.clear(); // a scene asked for by name is that scene or an error
                    return true;
                })
        .Custom("--size", "window size in pixels (default: fits the display)",
                [&o](std::string_view _v, std::string& _error) {
                    const std::string v(_v);
                    char rest = 0;
                    if (std::sscanf(v.c_str(), "%dx%d%c", &o.windowSize.x, &o.windowSize.y, &rest) != 2 ||
                        o.windowSize.x <= 0 || o.windowSize.y <= 0) {
                        _error = "--size expects WxH, e.g. 375x667";
                        return false;
                    }
                    return true;
                })
        .Count("--frames", "stop after N frames", o.frames)
        .Path("--screenshot", "write the last frame to FILE.png when --frames ends the run", o.screenshot)
        .Path("--script",
              "scripted input: lines of '<frame> <command> ...' (tap X Y [FINGER], tap-path PATH,\n"
              "drag X0 Y0 X1 Y1 FRAMES [FINGER], down/move/up, hold/release/press KEY, text,\n"
              "screenshot FILE, quit; see the README)",
              o.script)
        .Seconds("--fixed-dt", "advance every frame by exactly SECONDS of game time", o.fixedDelta, 1.0f,
                 "seconds in (0, 1]")
        .Seed("--seed",
              "seed of the game's random source (default 12345, as driftblade_headless, for a run\n"
              "with --script, --frames or --screenshot; a fresh one for each launch to play)",
              seed)
        .Switch("--uncapped", "do not pace frames at the game's target rate", o.uncapped)
        .Switch("--mute", "no audio device", o.mute)
        .Switch("--hidden", "do not show the window", o.hidden);
    return line.Parse(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    engine::sdl::DesktopOptions options;
    // A launch starts in the loading scene, which brings up the main scene.
    options.scene = "LoadingScene";
    options.fallbackScene = "MainScene";
    std::optional<uint32_t> seed;
    if (const std::optional<int> stop = ParseArgs(argc, argv, options, seed)) return *stop;
    // An unattended run replays exactly; a launch to play draws its own, or every launch would show
    // the same loading tip and lay out the same first day.
    const bool unattended = !options.script.empty() || options.frames > 0 || !options.screenshot.empty();
    engine::Random::Seed(seed.value_or(unattended ? 12345u : std::random_device{}()));

    engine::sdl::DesktopHost host(options);
    std::string error;
    if (!host.Start(error)) {
        std::fprintf(stderr, "driftblade: %s\n", error.c_str());
        return 1;
    }
    return host.Run();
}
