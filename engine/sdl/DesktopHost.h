#pragma once
// Runs the game in a window: events to input, frames paced at the game's target rate, the scene
// rendered at Screen's resolution and shown letterboxed (drawn in place when shown 1:1, else through
// an off-screen framebuffer), sound mixed on SDL's thread.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/App.h"
#include "engine/input/InputCollector.h"
#include "engine/input/InputScript.h"
#include "engine/sdl/Letterbox.h"

union SDL_Event;

namespace engine {
class QuitWatch;
}

namespace engine::sdl {

class SdlWindow;
class GLFramebuffer;
class GLRenderer;
class SdlAudio;
class DesktopServices;

struct DesktopOptions {
    std::string scene = "MainScene";
    std::string fallbackScene;        // used when the scene is not registered
    glm::ivec2 windowSize{0, 0};      // 0: fit to the display
    int frames = -1;                  // stop after this many frames (-1: until closed)
    std::filesystem::path screenshot; // written after the last frame when frames is set
    std::filesystem::path script;     // scripted input (InputScript)
    float fixedDelta = 0.0f;          // > 0: every frame advances exactly this (unattended runs)
    bool uncapped = false;            // no frame pacing (benchmarks, tests)
    bool mute = false;                // no audio device
    bool hidden = false;              // window not shown (benchmarks)
};

class DesktopHost {
public:
    explicit DesktopHost(DesktopOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Opens the window and GL, starts sound and services, builds the scene. False with a message on failure.
    bool Start(std::string& error);
    // One frame: events, game frame, present, pacing. False once the game should stop.
    bool Frame();
    // Frames until the window closes, the game quits or the frame budget runs out; the process exit code.
    int Run();

    App& app() { return m_app; }
    int framesRun() const { return m_frame; }
    // From the constructor to the first presented frame.
    double secondsToFirstFrame() const { return m_firstFrameSeconds; }
    // Writes the frame in progress (render resolution) to a PNG file when it is presented: drawn in
    // the window, the picture lasts only until the swap. Asked outside a frame, the next one is taken.
    void CaptureAtPresent(const std::filesystem::path& file);

private:
    void PumpEvents();
    void HandleEvent(const SDL_Event& e);
    void ApplyScript();
    void RenderFrame(Scene& scene);
    // Shows the frame; false when a screenshot asked for it could not be written.
    bool Present();
    bool WriteShots();
    void MakeAssetsAhead();
    void Pace();
    float NextDelta();
    glm::vec2 WindowToRender(float x, float y) const;
    int FingerSlot(long long sdlFinger);

    DesktopOptions m_options;
    // First in, last out: a quit request is answered from before the window opens to the end.
    std::unique_ptr<QuitWatch> m_quitWatch;
    std::unique_ptr<SdlWindow> m_window;
    std::unique_ptr<GLFramebuffer> m_target;
    std::unique_ptr<GLRenderer> m_renderer;
    std::unique_ptr<SdlAudio> m_audio;
    std::unique_ptr<DesktopServices> m_services;
    App m_app; // declared after what the scene may use, so the scene goes first
    InputCollector m_input;
    InputScript m_script;
    std::vector<std::filesystem::path> m_pendingShots;
    std::vector<std::filesystem::path> m_pendingWindowShots;
    std::vector<long long> m_fingers; // SDL finger id per touch slot (slot + 1 is the engine fingerId)
    std::chrono::steady_clock::time_point m_created;
    std::chrono::steady_clock::time_point m_lastFrame;
    std::chrono::steady_clock::time_point m_nextDeadline;
    double m_firstFrameSeconds = 0.0;
    double m_realDelta = 0.0; // this frame's real time, uncapped (for the video countdown)
    int m_frame = 0;
    bool m_quit = false;
    bool m_drawn = false;             // this frame's picture is drawn and not yet presented
    bool m_direct = false;            // ... in the window's back buffer, not the off-screen target
    glm::ivec4 m_picture{0, 0, 1, 1}; // where it lies in its framebuffer (x, y from the lower left, w, h)
    bool m_targetFailed = false;
    int m_glErrors = 0;
    static constexpr int kMaxRenderSide = 4096;
    // Art made ahead takes at most this much of a frame and leaves this much of its period free;
    // a frame that is already late still takes the floor, so the art is ready within seconds.
    static constexpr std::chrono::milliseconds kAheadSlice{4};
    static constexpr std::chrono::milliseconds kAheadMargin{2};
    static constexpr std::chrono::milliseconds kAheadFloor{1};
    int m_exitCode = 0;
};

} // namespace engine::sdl
