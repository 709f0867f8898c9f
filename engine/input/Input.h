#pragma once
// Input is plain data per frame: the host (desktop or headless) fills an InputFrame and the
// engine derives key and touch edges from it. Screen coordinates are pixels from the lower-left.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class KeyCode {
    None,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Escape, // the device back key
    LeftShift,
    RightShift,
    Space,
    Return,
    Backspace,
    S,
    G,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

struct InputFrame {
    std::vector<Touch> touches;    // the mouse's left button is touch 0
    std::vector<KeyCode> keysHeld; // keys down during this frame
    std::string text;              // characters typed this frame (UTF-8), for text input fields
    bool backspace = false;        // text input: delete one character
    glm::vec2 mousePosition{0.0f};
};

class Input {
public:
    static void BeginFrame(const InputFrame& frame);
    static void Reset();

    static int touchCount() { return static_cast<int>(s_frame.touches.size()); }
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches() { return s_frame.touches; }

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Mouse button 0 mirrors touch 0.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition() { return s_frame.mousePosition; }

    static const std::string& inputString() { return s_frame.text; }
    static bool backspace() { return s_frame.backspace; }

    // Whether the host lets input through (the loading scene switches it off).
    static bool enabled;

private:
    static InputFrame s_frame;
    static bool s_held[static_cast<int>(KeyCode::Count)];
    static bool s_prevHeld[static_cast<int>(KeyCode::Count)];
};

} // namespace engine
