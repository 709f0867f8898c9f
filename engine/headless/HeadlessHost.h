#pragma once
// Runs a scene frame by frame without a window, with exact frame times and scripted input.
// Tests, benchmarks and scripted play drive the game through this.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/input/InputCollector.h"
#include "engine/input/InputScript.h"

namespace engine {

class GameObject;
class Scene;

class HeadlessHost {
public:
    // Resets the clock, input and screen, then builds the named scene (if given).
    explicit HeadlessHost(const std::string& sceneName = "", float frameTime = 1.0f / 30.0f, int screenWidth = 750,
                          int screenHeight = 1334);
    ~HeadlessHost();

    App& app() { return m_app; }
    Scene& scene() const;
    float frameTime() const { return m_frameTime; }
    void SetFrameTime(float seconds) { m_frameTime = seconds; }

    // One frame of exactly `seconds` (default: the frame time).
    void Frame(float seconds);
    void Step(int frames = 1);
    void StepSeconds(float seconds); // whole frames until at least that much real time has passed
    // Steps until pred holds (checked before each frame); false when maxFrames ran out.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames);

    // Input goes through the collector the desktop host uses, so touches and keys have the same phases
    // and edges in both hosts; everything fed between two frames reaches the next one. Tests may drive
    // the collector directly.
    InputCollector& input() { return m_input; }

    // Keys held until released.
    void HoldKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Down for one frame, then up in the next.
    void PressKey(KeyCode key);
    void TypeText(const std::string& utf8);
    void Backspace();

    // Fingers by id (0 is the mouse) at screen points in pixels from the lower-left.
    void TouchDown(int fingerId, const glm::vec2& screen);
    void TouchMove(int fingerId, const glm::vec2& screen);
    void TouchUp(int fingerId);
    void TouchDown(const glm::vec2& screen) { TouchDown(0, screen); }
    void TouchMove(const glm::vec2& screen) { TouchMove(0, screen); }
    void TouchUp() { TouchUp(0); }
    // Down for one frame, up in the next (two frames).
    void TapAt(const glm::vec2& screen, int fingerId = 0);
    // Taps the centre of the UI element at that scene path; false when it is missing or inactive.
    bool Tap(const std::string& path);
    // Presses on the element, moves by delta (pixels) over `frames` frames and releases.
    bool Drag(const std::string& path, const glm::vec2& delta, int frames = 6, int fingerId = 0);
    // Centre of a UI element on screen, in pixels; false when it cannot be found.
    bool ScreenCenterOf(const std::string& path, glm::vec2& out) const;

    // Plays `frames` frames of a script, its frame 0 being the next frame, or fewer when it quits.
    // `after` runs after every frame with the script's frame number. What did nothing goes to `note`
    // (default: a log line), before its frame runs: a tap-path with nothing to tap, and screenshot,
    // window-shot and click, which need a window and are skipped. Returns the frames run.
    using ScriptNote = std::function<void(int frame, const std::string& line)>;
    int PlayScript(const InputScript& script, int frames, const std::function<void(int)>& after = {},
                   const ScriptNote& note = {});

    GameObject* Find(const std::string& path) const;

private:
    App m_app;
    float m_frameTime;
    InputCollector m_input;
};

} // namespace engine
