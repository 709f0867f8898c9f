#pragma once
// Gathers host events (window events, scripted or test input) between frames into the engine's
// per-frame input. Both hosts feed this one collector, so a touch has the same phases everywhere:
//   a finger's first frame is Began (its delta zero), then Moved or Stationary, then one Ended
//   (Canceled after CancelAll) frame, after which it is gone.
// Nothing between two frames is lost: a press and release inside one frame shows as Began, then Ended;
// a finger pressed again before its Ended was seen begins anew in the frame after; a key pressed and
// released inside one frame is held for that frame. fingerId 0 is the mouse.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

class InputCollector {
public:
    // Touch positions are render pixels from the lower-left.
    void TouchDown(int fingerId, const glm::vec2& pos);
    void TouchMove(int fingerId, const glm::vec2& pos);
    void TouchUp(int fingerId);
    void CancelAll();
    void MouseMove(const glm::vec2& pos) { m_mouse = pos; }

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Text(const std::string& utf8) { m_text += utf8; }
    void Backspace() { m_backspace = true; }

    // Down and not yet lifted.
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
        std::optional<glm::vec2> downAgain; // pressed again before the end was seen
    };
    TrackedTouch* FindTouch(int fingerId);
    const TrackedTouch* FindTouch(int fingerId) const;

    std::vector<TrackedTouch> m_touches;
    std::vector<KeyCode> m_held;
    std::vector<KeyCode> m_unseen;      // went down since the last frame
    std::vector<KeyCode> m_releaseNext; // released before a frame saw them held
    std::string m_text;
    bool m_backspace = false;
    glm::vec2 m_mouse{0.0f};
};

} // namespace engine
