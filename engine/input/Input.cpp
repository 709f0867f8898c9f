/*
 * Keeps the current frame's input in static state and answers queries from it. BeginFrame has to
 * run once per frame before game code asks: key edges come from comparing its held set with the
 * previous one, while touch and mouse edges are read from the phases the frame already carries.
 * The queries do not look at `enabled`.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cstring>

namespace engine {

InputFrame Input::s_frame;
bool Input::s_held[static_cast<int>(KeyCode::Count)] = {};
bool Input::s_prevHeld[static_cast<int>(KeyCode::Count)] = {};
bool Input::enabled = true;

void Input::BeginFrame(const InputFrame& frame) {
    s_frame = frame;
    // The old set is saved before it is cleared. A second call with the same keys would make both
    // sets equal and so wipe out the edges.
    std::memcpy(s_prevHeld, s_held, sizeof(s_held));
    std::memset(s_held, 0, sizeof(s_held));
    for (KeyCode k : frame.keysHeld) {
        const int i = static_cast<int>(k);
        // Index 0 is None, which therefore never reads as held; the upper bound keeps the write
        // inside the array.
        if (i > 0 && i < static_cast<int>(KeyCode::Count)) s_held[i] = true;
    }
}

void Input::Reset() {
    s_frame = InputFrame{};
    std::memset(s_held, 0, sizeof(s_held));
    std::memset(s_prevHeld, 0, sizeof(s_prevHeld));
    enabled = true;
}

Touch Input::GetTouch(int index) {
    // The default touch has phase Began, so check touchCount first rather than judge by the phase
    // returned.
    if (index < 0 || index >= touchCount()) return Touch{};
    return s_frame.touches[static_cast<size_t>(index)];
}

// The key is used as an index without a check, so it must be below Count.
bool Input::GetKey(KeyCode key) { return s_held[static_cast<int>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return s_held[static_cast<int>(key)] && !s_prevHeld[static_cast<int>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return !s_held[static_cast<int>(key)] && s_prevHeld[static_cast<int>(key)]; }

namespace {
const Touch* FindTouch0(const InputFrame& f) {
    auto it = std::find_if(f.touches.begin(), f.touches.end(), [](const Touch& t) { return t.fingerId == 0; });
    return it == f.touches.end() ? nullptr : &*it;
}
} // namespace

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    const Touch* t = FindTouch0(s_frame);
    // In the frame of the lift the touch is still listed, but the button already reads as up.
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
    if (button != 0) return false;
    const Touch* t = FindTouch0(s_frame);
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    if (button != 0) return false;
    const Touch* t = FindTouch0(s_frame);
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

} // namespace engine
