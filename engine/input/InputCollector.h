#pragma once
// Gathers window events (or scripted ones) between frames into the engine's per-frame input.
// A press and release inside one frame still shows as held for that frame, so quick taps and
// key presses are never lost.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

class InputCollector {
public:
    // Touch positions are render pixels from the lower-left. fingerId 0 is the mouse.
    void TouchDown(int fingerId, const glm::vec2& pos);
    void TouchMove(int fingerId, const glm::vec2& pos);
    void TouchUp(int fingerId);
    void CancelAll();
    void MouseMove(const glm::vec2& pos) { m_mouse = pos; }

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Text(const std::string& utf8) { m_text += utf8; }
    void Backspace() { m_backspace = true; }

    bool IsTouching(int fingerId) const;

    // The input of the frame about to run; advances touch phases and key edges.
    InputFrame NextFrame();

private:
    struct TrackedTouch {
        int fingerId = 0;
        glm::vec2 pos{0.0f};
        glm::vec2 prev{0.0f};
        bool began = false;
        bool ending = false;
        bool canceled = false;
    };
    TrackedTouch* FindTouch(int fingerId);

    std::vector<TrackedTouch> m_touches;
    std::vector<KeyCode> m_held;
    std::vector<KeyCode> m_releaseNext;
    std::string m_text;
    bool m_backspace = false;
    glm::vec2 m_mouse{0.0f};
};

} // namespace engine
