/*
 * Turns events that come at any moment into one InputFrame per frame. The event calls only change
 * the tracked touches and key lists; NextFrame copies them out, moves each touch on to its next
 * phase and drops what has finished. Presses and lifts that come too close together to show in one
 * frame are put off to the next through the touch flags and the two extra key lists.
 */
#include "engine/input/InputCollector.h"

#include <algorithm>

namespace engine {

namespace {
bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
} // namespace

InputCollector::TrackedTouch* InputCollector::FindTouch(int fingerId) {
    for (auto& t : m_touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const InputCollector::TrackedTouch* InputCollector::FindTouch(int fingerId) const {
    // The other overload only searches, so casting const away here changes nothing.
    return const_cast<InputCollector*>(this)->FindTouch(fingerId);
}

bool InputCollector::IsTouching(int fingerId) const {
    const TrackedTouch* t = FindTouch(fingerId);
    // A finger whose lift is still to be shown counts as down if it has been pressed again since.
    return t && (!t->ending || t->downAgain);
}

void InputCollector::TouchDown(int fingerId, const glm::vec2& pos) {
    if (fingerId == 0) m_mouse = pos;
    if (TrackedTouch* t = FindTouch(fingerId)) {
        if (t->ending)
            t->downAgain = pos; // the lift must be seen first; this press begins in the frame after
        else
            t->pos = pos; // a second down without an up: a move
        return;
    }
    TrackedTouch t;
    t.fingerId = fingerId;
    t.pos = t.prev = pos;
    t.began = true;
    m_touches.push_back(t);
}

void InputCollector::TouchMove(int fingerId, const glm::vec2& pos) {
    if (fingerId == 0) m_mouse = pos;
    TrackedTouch* t = FindTouch(fingerId);
    if (!t) return;
    // After a lift, moves belong to the new press if there is one. Otherwise they are dropped, so
    // the last frame of the touch reports where it was lifted.
    if (t->downAgain)
        t->downAgain = pos;
    else if (!t->ending)
        t->pos = pos;
}

void InputCollector::TouchUp(int fingerId) {
    TrackedTouch* t = FindTouch(fingerId);
    if (!t) return;
    if (t->downAgain)
        t->downAgain.reset(); // pressed and lifted again before a frame: a tap too quick to show
    else
        t->ending = true;
}

void InputCollector::CancelAll() {
    // Touches are only marked here and go once NextFrame has reported them. One that no frame has
    // seen yet still shows Began first and Canceled in the frame after.
    for (auto& t : m_touches) {
        t.ending = true;
        t.canceled = true;
        t.downAgain.reset();
    }
}

void InputCollector::KeyDown(KeyCode key) {
    if (key == KeyCode::None) return;
    // Pressed again before the put-off release took effect: the key now stays held until the next
    // KeyUp.
    std::erase(m_releaseNext, key);
    if (Contains(m_held, key)) return;
    m_held.push_back(key);
    m_unseen.push_back(key);
}

void InputCollector::KeyUp(KeyCode key) {
    if (!Contains(m_held, key)) return;
    if (Contains(m_unseen, key)) {
        // Released before a frame saw it: held for the next frame, up after.
        if (!Contains(m_releaseNext, key)) m_releaseNext.push_back(key);
        return;
    }
    std::erase(m_held, key);
}

InputFrame InputCollector::NextFrame() {
    InputFrame f;
    // Copied before the releases below are applied, so a key pressed and released since the last
    // frame is in this frame and gone from the next.
    f.keysHeld = m_held;
    for (KeyCode k : m_releaseNext)
        std::erase(m_held, k);
    m_releaseNext.clear();
    m_unseen.clear();
    f.text = std::move(m_text);
    // A moved-from string may hold anything, so it is emptied explicitly.
    m_text.clear();
    f.backspace = m_backspace;
    m_backspace = false;
    f.mousePosition = m_mouse;

    std::vector<TrackedTouch> keep;
    for (auto& t : m_touches) {
        Touch out;
        out.fingerId = t.fingerId;
        out.position = t.pos;
        // An ending touch also carries the movement made since the last frame.
        out.deltaPosition = t.pos - t.prev;
        if (t.began) {
            // Down (and perhaps up) since the last frame: the frame sees the start first.
            out.phase = TouchPhase::Began;
            out.deltaPosition = glm::vec2(0.0f);
            // `ending` is left as it is: a touch pressed and lifted before this frame gives Began
            // now and takes the ending branch next time.
            t.began = false;
            t.prev = t.pos;
            keep.push_back(t);
        } else if (t.ending) {
            out.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            // The old touch is not kept. The new press gets a fresh record, so no flag of the old
            // one carries over, and it shows Began in the next frame.
            if (t.downAgain) {
                TrackedTouch again;
                again.fingerId = t.fingerId;
                again.pos = again.prev = *t.downAgain;
                again.began = true;
                keep.push_back(again);
            }
        } else {
            out.phase = out.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
            t.prev = t.pos;
            keep.push_back(t);
        }
        f.touches.push_back(out);
    }
    m_touches = std::move(keep);
    // Lowest id first, so a touch's index does not depend on the order in which the fingers went
    // down.
    std::sort(f.touches.begin(), f.touches.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    return f;
}

} // namespace engine
