#pragma once
// Runs a scene frame by frame without a window, with exact frame times and scripted input.
// Tests, benchmarks and scripted play drive the game through this.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/App.h"
#include "engine/input/Input.h"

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

    // Keys held until released.
    void HoldKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Down for one frame, then up in the next.
    void PressKey(KeyCode key);
    void TypeText(const std::string& utf8);

    // Touch 0 (the mouse) at a screen point in pixels from the lower-left.
    void TouchDown(const glm::vec2& screen);
    void TouchMove(const glm::vec2& screen);
    void TouchUp();
    void TapAt(const glm::vec2& screen);
    // Taps the centre of the UI element at that scene path; false when it is missing or inactive.
    bool Tap(const std::string& path);
    // Presses on the element, moves by delta (pixels) over `frames` frames and releases.
    bool Drag(const std::string& path, const glm::vec2& delta, int frames = 6);
    // Centre of a UI element on screen, in pixels; false when it cannot be found.
    bool ScreenCenterOf(const std::string& path, glm::vec2& out) const;

    GameObject* Find(const std::string& path) const;

private:
    InputFrame NextInput();

    App m_app;
    float m_frameTime;
    std::vector<KeyCode> m_held;
    std::vector<KeyCode> m_releaseNext;
    std::string m_text;
    bool m_touchActive = false;
    bool m_touchEnding = false;
    bool m_touchBegan = false;
    glm::vec2 m_touchPos{0.0f};
    glm::vec2 m_touchPrev{0.0f};
};

} // namespace engine
