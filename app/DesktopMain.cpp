// The game in a window. Without arguments it plays the main scene; the flags serve unattended runs
// (render tests, benchmarks): a frame budget, a fixed frame time, scripted input and a closing screenshot.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/sdl/DesktopHost.h"

namespace {

void PrintUsage() {
    std::puts(
        "usage: driftblade [--scene NAME] [--size WxH] [--frames N] [--screenshot FILE.png]\n"
        "                  [--script FILE] [--fixed-dt SECONDS] [--seed N] [--uncapped] [--mute] [--hidden]\n"
        "  --scene       scene to start (default LoadingScene, which brings up MainScene)\n"
        "  --size        window size in pixels (default: fits the display)\n"
        "  --frames      stop after N frames\n"
        "  --screenshot  write the last frame to FILE.png when --frames ends the run\n"
        "  --script      scripted input: lines of '<frame> <command> ...' (tap X Y [FINGER], tap-path PATH,\n"
        "                drag X0 Y0 X1 Y1 FRAMES [FINGER], down/move/up, hold/release/press KEY, text,\n"
        "                screenshot FILE, quit; see the README)\n"
        "  --fixed-dt    advance every frame by exactly SECONDS of game time\n"
        "  --seed        seed of the game's random source (default 12345, as driftblade_headless, for a run\n"
        "                with --script, --frames or --screenshot; a fresh one for each launch to play)\n"
        "  --uncapped    do not pace frames at the game's target rate\n"
        "  --mute        no audio device\n"
        "  --hidden      do not show the window\n"
        "In the game: the mouse is the finger, arrow keys move, Escape is the back key, F11 toggles full "
        "screen.");
}

bool ParseArgs(int argc, char** argv, engine::sdl::DesktopOptions& o, std::optional<uint32_t>& seed) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", argv[i]);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            PrintUsage();
            std::exit(0);
        } else if (a == "--scene") {
            const char* v = value();
            if (!v) return false;
            o.scene = v;
            o.fallbackScene.clear(); // a scene asked for by name is that scene or an error
        } else if (a == "--size") {
            const char* v = value();
            if (!v || std::sscanf(v, "%dx%d", &o.windowSize.x, &o.windowSize.y) != 2 || o.windowSize.x <= 0 ||
                o.windowSize.y <= 0) {
                std::fprintf(stderr, "--size expects WxH, e.g. 375x667\n");
                return false;
            }
        } else if (a == "--frames") {
            const char* v = value();
            if (!v) return false;
            o.frames = std::atoi(v);
            if (o.frames <= 0) {
                std::fprintf(stderr, "--frames expects a positive count\n");
                return false;
            }
        } else if (a == "--screenshot") {
            const char* v = value();
            if (!v) return false;
            o.screenshot = v;
        } else if (a == "--script") {
            const char* v = value();
            if (!v) return false;
            o.script = v;
        } else if (a == "--fixed-dt") {
            const char* v = value();
            if (!v) return false;
            o.fixedDelta = static_cast<float>(std::atof(v));
            if (o.fixedDelta <= 0.0f || o.fixedDelta > 1.0f) {
                std::fprintf(stderr, "--fixed-dt expects seconds in (0, 1]\n");
                return false;
            }
        } else if (a == "--seed") {
            const char* v = value();
            if (!v) return false;
            char* end = nullptr;
            const unsigned long long n = std::strtoull(v, &end, 10);
            if (end == v || *end != '\0' || *v == '-' || n > 4294967295ull) {
                std::fprintf(stderr, "--seed expects a whole number from 0 to 4294967295\n");
                return false;
            }
            seed = static_cast<uint32_t>(n);
        } else if (a == "--uncapped") {
            o.uncapped = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--hidden") {
            o.hidden = true;
        } else {
            std::fprintf(stderr, "unknown option %s (see --help)\n", argv[i]);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    engine::sdl::DesktopOptions options;
    // A launch starts in the loading scene, which brings up the main scene.
    options.scene = "LoadingScene";
    options.fallbackScene = "MainScene";
    std::optional<uint32_t> seed;
    if (!ParseArgs(argc, argv, options, seed)) return 2;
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
