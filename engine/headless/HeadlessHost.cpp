/*
 * Runs the app one frame at a time and lets callers inject input between frames. Input gathers in
 * the collector, and Frame hands the collector's next InputFrame to the app; the other stepping
 * calls go through Frame, so touch phases and key edges advance once per frame run. Feeding a key,
 * text or a single touch event runs nothing until the caller steps, while taps, drags and scripts
 * step by themselves.
 */
#include "engine/headless/HeadlessHost.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

HeadlessHost::HeadlessHost(const std::string& sceneName, float frameTime, int screenWidth, int screenHeight)
    : m_frameTime(frameTime) {
    // These calls act on static state that outlives a host. They come before LoadScene so that the
    // scene is built with this host's clock and screen size.
    Time::Reset();
    Input::Reset();
    Screen::Reset(screenWidth, screenHeight);
    SceneManager::ClearPending();
    if (!sceneName.empty()) m_app.LoadScene(sceneName);
}

HeadlessHost::~HeadlessHost() = default;

Scene& HeadlessHost::scene() const { return *m_app.scene(); }

void HeadlessHost::Frame(float seconds) { m_app.Frame(seconds, m_input.NextFrame()); }

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame(m_frameTime);
}

void HeadlessHost::StepSeconds(float seconds) {
    double elapsed = 0.0;
    // The margin absorbs float rounding: the float for 0.01 lies just below it, so 100 such frames
    // sum to about 0.99999998, and a request for 1 s would otherwise run a 101st. The frame time
    // must be above 0 for the loop to end.
    while (elapsed + 1e-6 < seconds) {
        Frame(m_frameTime);
        elapsed += m_frameTime;
    }
}

bool HeadlessHost::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Frame(m_frameTime);
    }
    // Checked once more so that a condition met by the last frame counts; with maxFrames 0 this is
    // the only check.
    return pred();
}

void HeadlessHost::HoldKey(KeyCode key) { m_input.KeyDown(key); }
void HeadlessHost::ReleaseKey(KeyCode key) { m_input.KeyUp(key); }

void HeadlessHost::PressKey(KeyCode key) {
    m_input.KeyDown(key);
    m_input.KeyUp(key);
}

void HeadlessHost::TypeText(const std::string& utf8) { m_input.Text(utf8); }
void HeadlessHost::Backspace() { m_input.Backspace(); }

void HeadlessHost::TouchDown(int fingerId, const glm::vec2& screen) { m_input.TouchDown(fingerId, screen); }
void HeadlessHost::TouchMove(int fingerId, const glm::vec2& screen) { m_input.TouchMove(fingerId, screen); }
void HeadlessHost::TouchUp(int fingerId) { m_input.TouchUp(fingerId); }

void HeadlessHost::TapAt(const glm::vec2& screen, int fingerId) {
    TouchDown(fingerId, screen);
    Step(1);
    TouchUp(fingerId);
    Step(1);
}

GameObject* HeadlessHost::Find(const std::string& path) const { return m_app.scene()->Find(path); }

bool HeadlessHost::ScreenCenterOf(const std::string& path, glm::vec2& out) const {
    const TapTarget target = LocateTapTarget(m_app.scene(), path);
    if (!target.found()) return false;
    out = target.screen;
    return true;
}

bool HeadlessHost::Tap(const std::string& path) {
    glm::vec2 c;
    if (!ScreenCenterOf(path, c)) return false;
    TapAt(c);
    return true;
}

bool HeadlessHost::Drag(const std::string& path, const glm::vec2& delta, int frames, int fingerId) {
    glm::vec2 c;
    if (!ScreenCenterOf(path, c)) return false;
    // At least one move, which also keeps zero out of the division below.
    frames = std::max(1, frames);
    TouchDown(fingerId, c);
    Step(1);
    for (int i = 1; i <= frames; ++i) {
        // Measured from the start point instead of added up, so the last move lands on c + delta:
        // with delta (60, 0) and 6 frames the x offsets are 10, 20 and so on up to 60.
        TouchMove(fingerId, c + delta * (static_cast<float>(i) / static_cast<float>(frames)));
        Step(1);
    }
    TouchUp(fingerId);
    Step(1);
    return true;
}

int HeadlessHost::PlayScript(const InputScript& script, int frames, const std::function<void(int)>& after,
                             const ScriptNote& note) {
    const auto locate = [this](const std::string& path) { return LocateTapTarget(m_app.scene(), path); };
    const auto report = [&note](int frame, const std::string& line) {
        if (note)
            note(frame, line);
        else
            Log::Warn("script frame " + std::to_string(frame) + ": " + line);
    };
    for (int frame = 0; frame < frames; ++frame) {
        bool quit = false;
        const InputScript::Fed fed = script.Feed(frame, m_input, locate);
        for (const std::string& miss : fed.misses)
            report(frame, miss);
        // Quit only sets a flag, so the frame's other host commands are still reported. Input
        // already fed for the quit frame stays in the collector, as no Step follows.
        for (const ScriptCommand* c : fed.forHost) {
            if (c->kind == ScriptCommand::Kind::Quit)
                quit = true;
            else
                report(frame, std::string(c->kind == ScriptCommand::Kind::Click        ? "click"
                                          : c->kind == ScriptCommand::Kind::Screenshot ? "screenshot"
                                                                                       : "window-shot") +
                                  " skipped: no window");
        }
        // The desktop host stops before the frame in which the script quits; so does this one.
        if (quit) return frame;
        Step(1);
        if (after) after(frame);
    }
    return frames;
}

} // namespace engine
