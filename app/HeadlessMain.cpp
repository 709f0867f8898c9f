// Runs the game without a window and reports what happened. On the main scene without a script it starts
// a run as the title's start touch would, answers the first tutorial and plays on, then reports the day
// clock. With --script it plays the scripted input instead and prints a timeline: the same script, seed
// and frame time give the same timeline, line for line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/common/CommandLine.h"
#include "app/headless/RunState.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Time.h"
#include "game/core/save/SaveLoad.h"
#include "game/hub/GameCommonManager.h"

namespace {

// The defaults stand for a plain run. The negative values of seconds and frames mean "not given",
// and each run function replaces them with its own default, since that depends on the scene and
// the script.
struct Options {
    std::string scene = "MainScene";
    float seconds = -1.0f; // -1: the default of the run
    std::string script;
    int frames = -1; // -1: a second past the script's last command
    uint32_t seed = 12345u;
    float frameTime = 1.0f / 30.0f;
};

// A run without a window plays on an empty save of its own: the player's save is left alone, and every
// run starts from the same state, so a script replays exactly.
class ScratchSave {
public:
    // mkdtemp replaces the X's of the template in place, so it needs the writable buffer of a
    // local string. If it fails, the constructor returns early with m_store still null, which ok()
    // reports and main turns into exit code 1.
    ScratchSave() {
        std::string dir = (std::filesystem::temp_directory_path() / "driftblade-headless-XXXXXX").string();
        if (!mkdtemp(dir.data())) {
            std::fprintf(stderr, "driftblade_headless: no temporary folder for the save\n");
            return;
        }
        // Set only once the folder exists, so the destructor removes nothing but a folder made
        // here.
        m_dir = dir;
        m_store = std::make_unique<engine::SaveStore>(m_dir / "someFile");
        m_store->Load();
        // SaveLoad gets a bare pointer; ownership stays with m_store, so this object has to
        // outlive every use of the save.
        SaveLoad::SetStore(m_store.get());
    }
    // The order matters: SaveLoad lets go of the store first, then the store is destroyed, and
    // only then is its folder deleted. Otherwise SaveLoad would hold a dangling pointer, or the
    // store would outlive its folder.
    ~ScratchSave() {
        SaveLoad::SetStore(nullptr);
        m_store.reset();
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing, which
        // must not happen in a destructor. The empty path left by a failed constructor is skipped.
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
    }
    // A copy would share the folder and the pointer held by SaveLoad, and the first of the two to
    // go would take both away from the other.
    ScratchSave(const ScratchSave&) = delete;
    ScratchSave& operator=(const ScratchSave&) = delete;
    bool ok() const { return m_store != nullptr; }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<engine::SaveStore> m_store;
};

// The options as --help lists them; a bare SCENE and SECONDS stand for --scene and --seconds.
std::optional<int> ParseArgs(int argc, char** argv, Options& o) {
    std::optional<uint32_t> seed;
    CommandLine line("driftblade_headless [SCENE [SECONDS]] [--scene NAME] [--seconds S] [--script FILE]\n"
                     "                           [--frames N] [--seed N] [--fixed-dt SECONDS]",
                     "screenshot, window-shot and click need a window: they are logged and skipped. Every "
                     "run plays on an\n"
                     "empty save in a temporary folder; the player's save is not read or written.");
    line.Text("--scene", "scene to run (default MainScene)", o.scene)
        .Seconds("--seconds", "game time to play without a script (MainScene 110, others 5)", o.seconds,
                 std::numeric_limits<float>::max(), "a positive time")
        .Text("--script", "scripted input, as the desktop's --script; prints a timeline of the run", o.script)
        .Count("--frames", "with --script: frames to run (default: one second past its last command)",
               o.frames)
        .Seed("--seed", "seed of the game's random source (default 12345)", seed)
        .Seconds("--fixed-dt", "seconds of game time per frame (default 1/30)", o.frameTime, 1.0f,
                 "seconds in (0, 1]")
        .Positional("SCENE", "--scene")
        .Positional("SECONDS", "--seconds");
    const std::optional<int> stop = line.Parse(argc, argv);
    o.seed = seed.value_or(o.seed);
    return stop;
}

// The switch has no default label, so a compiler can warn when a phase is added without a name; a
// value outside the enum prints as "?".
const char* PhaseName(engine::TouchPhase p) {
    switch (p) {
    case engine::TouchPhase::Began:
        return "began";
    case engine::TouchPhase::Moved:
        return "moved";
    case engine::TouchPhase::Stationary:
        return "stationary";
    case engine::TouchPhase::Ended:
        return "ended";
    case engine::TouchPhase::Canceled:
        return "canceled";
    }
    return "?";
}

// The game state a replay must reproduce; the random source is read from a copy so printing it
// does not change the run.
void PrintState(int frame) {
    std::mt19937 random = engine::Random::Engine();
    std::printf("frame %d t %.3f scene %s objects %zu random %08x", frame, engine::Time::time,
                engine::SceneManager::ActiveSceneName().c_str(),
                engine::Scene::Current() ? engine::Scene::Current()->ObjectCount() : size_t{0},
                static_cast<unsigned>(random()));
    if (GameCommonManager* hub = GameCommonManager::GetInstance()) {
        std::printf(" | now %d step %d day %d clock %u night %d score %.0f paused %d over %d",
                    static_cast<int>(hub->m_nowScene), hub->m_startStep, hub->m_passDay, hub->m_passTime,
                    hub->m_isNight, hub->m_score, hub->IsGamePause(), hub->IsGameOver());
        std::fputs(RunStateColumns(*hub).c_str(), stdout);
    }
    std::printf("\n");
}

int RunScript(const Options& o) {
    engine::InputScript script;
    std::string error;
    if (!script.Load(o.script, error)) {
        std::fprintf(stderr, "driftblade_headless: %s\n", error.c_str());
        return 2;
    }
    const int frames =
        o.frames > 0 ? o.frames
                     : std::max(0, script.LastFrame()) + 1 + static_cast<int>(std::ceil(1.0f / o.frameTime));
    std::printf("script %s, seed %u, frame time %.7f, scene %s, %d frames\n", o.script.c_str(), o.seed,
                o.frameTime, o.scene.c_str(), frames);
    engine::Random::Seed(o.seed);
    engine::HeadlessHost host(o.scene, o.frameTime);
    PrintState(-1);
    const int secondEvery = std::max(1, static_cast<int>(std::lround(1.0f / o.frameTime)));
    // The game switches its log off: what did nothing (a tap-path with nothing to tap, a command that needs
    // a window) is a line of the timeline, after the frame's touches.
    std::vector<std::string> notes;
    const auto note = [&notes](int, const std::string& line) { notes.push_back(line); };
    const auto after = [&](int frame) {
        for (const engine::Touch& t : engine::Input::touches())
            std::printf("frame %d touch %d %s (%.1f, %.1f)\n", frame, t.fingerId, PhaseName(t.phase),
                        t.position.x, t.position.y);
        for (const std::string& line : notes)
            std::printf("frame %d %s\n", frame, line.c_str());
        notes.clear();
        if (!script.CommandsAt(frame).empty() || frame % secondEvery == secondEvery - 1) PrintState(frame);
    };
    const int ran = host.PlayScript(script, frames, after, note);
    for (const std::string& line : notes) // the frame the script quit in
        std::printf("frame %d %s\n", ran, line.c_str());
    std::printf("ran %d frames\n", ran);
    PrintState(ran - 1);
    return 0;
}

// Any scene but the main one, when no script is given, just runs for its time with no input: 5
// seconds unless a positive time was asked for.
int RunOtherScene(const Options& o) {
    engine::Random::Seed(o.seed);
    engine::HeadlessHost host(o.scene, o.frameTime);
    host.StepSeconds(o.seconds > 0.0f ? o.seconds : 5.0f);
    std::printf("ran scene %s for %.1f s of game time in %d frames; %zu objects alive\n",
                engine::SceneManager::ActiveSceneName().c_str(), engine::Time::time, engine::Time::frameCount,
                host.scene().ObjectCount());
    return 0;
}

int RunMainScene(const Options& o) {
    const float seconds = o.seconds > 0.0f ? o.seconds : 110.0f;
    engine::Random::Seed(o.seed);
    engine::HeadlessHost host("MainScene", o.frameTime);
    host.Step(2);
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (!hub) {
        std::fprintf(stderr, "the main scene has no game hub\n");
        return 1;
    }
    std::printf("title: scene %d, game over %d\n", static_cast<int>(hub->m_nowScene), hub->IsGameOver());
    // The empty save has not accepted the terms yet; their pop-up takes every tap until it is.
    if (engine::GameObject* terms = host.Find("Canvas/AgreementLayer"); terms && terms->activeInHierarchy()) {
        host.StepSeconds(0.5f);
        if (!host.Tap("Canvas/AgreementLayer/AgreementPopup/OK")) {
            std::fprintf(stderr, "no OK on the terms pop-up\n");
            return 1;
        }
        host.Step(2);
        std::printf("title: terms accepted\n");
    }
    if (!host.Tap("Canvas/OpeningLayer/TouchStart")) {
        std::fprintf(stderr, "no start plate on the title\n");
        return 1;
    }
    const float tapped = engine::Time::time;
    if (!host.RunUntil([hub] { return hub->m_startStep >= 13; }, 100000)) {
        std::fprintf(stderr, "the run start did not finish (step %d)\n", hub->m_startStep);
        return 1;
    }
    std::printf("run start done %.2f s after the start touch; paused for the first tutorial: %d\n",
                engine::Time::time - tapped, hub->IsGamePause());
    host.StepSeconds(0.5f);
    if (!host.Tap("Canvas/Tutorial_HP/OK")) {
        std::fprintf(stderr, "no tutorial to answer\n");
        return 1;
    }
    const float runStart = engine::Time::time;
    bool answeredGoHome = false;
    while (engine::Time::time - runStart < seconds) {
        host.Step();
        // The evening tutorial pauses the game until its close button is pressed.
        if (!answeredGoHome && hub->IsGamePause() && host.Find("Canvas/Tutorial_go_home")) {
            host.StepSeconds(0.5f);
            answeredGoHome = host.Tap("Canvas/Tutorial_go_home/Close");
            std::printf("evening tutorial at clock %u answered: %d\n", hub->m_passTime, answeredGoHome);
        }
    }
    std::printf("played %.1f s: day %d, clock %u, night %d, score %.0f, days record %.2f, paused %d\n",
                engine::Time::time - runStart, hub->m_passDay, hub->m_passTime, hub->m_isNight, hub->m_score,
                hub->m_passDayF(), hub->IsGamePause());
    std::printf("%d frames in all; %zu objects alive\n", engine::Time::frameCount,
                host.scene().ObjectCount());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (const std::optional<int> stop = ParseArgs(argc, argv, o)) return *stop;
    if (!engine::SceneManager::Has(o.scene)) {
        std::fprintf(stderr, "no scene named %s\n", o.scene.c_str());
        return 1;
    }
    ScratchSave save;
    if (!save.ok()) return 1;
    if (!o.script.empty()) return RunScript(o);
    if (o.scene == "MainScene") return RunMainScene(o);
    return RunOtherScene(o);
}
