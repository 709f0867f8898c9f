#include "engine/input/InputCollector.h"

#include <algorithm>

namespace engine {

InputCollector::TrackedTouch* InputCollector::FindTouch(int fingerId) {
    for (auto& t : m_touches)
        if (t.fingerId == fingerId && !t.ending) return &t;
    return nullptr;
}

bool InputCollector::IsTouching(int fingerId) const {
    return std::any_of(m_touches.begin(), m_touches.end(),
                       [&](const TrackedTouch& t) { return t.fingerId == fingerId && !t.ending; });
}

void InputCollector::TouchDown(int fingerId, const glm::vec2& pos) {
    if (TrackedTouch* t = FindTouch(fingerId)) {
        t->pos = pos; // a second down without an up: treat as a move
        return;
    }
    // A finger that lifted since the last frame must show its end first; a press this quick is dropped.
    for (const auto& t : m_touches)
        if (t.fingerId == fingerId && t.ending) return;
    TrackedTouch t;
    t.fingerId = fingerId;
    t.pos = t.prev = pos;
    t.began = true;
    m_touches.push_back(t);
    if (fingerId == 0) m_mouse = pos;
}

void InputCollector::TouchMove(int fingerId, const glm::vec2& pos) {
    if (fingerId == 0) m_mouse = pos;
    if (TrackedTouch* t = FindTouch(fingerId)) t->pos = pos;
}

void InputCollector::TouchUp(int fingerId) {
    if (TrackedTouch* t = FindTouch(fingerId)) t->ending = true;
}

void InputCollector::CancelAll() {
    for (auto& t : m_touches) {
        t.ending = true;
        t.canceled = true;
    }
}

void InputCollector::KeyDown(KeyCode key) {
    if (key == KeyCode::None) return;
    std::erase(m_releaseNext, key);
    if (std::find(m_held.begin(), m_held.end(), key) == m_held.end()) m_held.push_back(key);
}

void InputCollector::KeyUp(KeyCode key) {
    if (std::find(m_held.begin(), m_held.end(), key) == m_held.end()) return;
    // Released before the frame saw it: keep it for this frame, drop it after.
    if (std::find(m_releaseNext.begin(), m_releaseNext.end(), key) == m_releaseNext.end())
        m_releaseNext.push_back(key);
}

InputFrame InputCollector::NextFrame() {
    InputFrame f;
    f.keysHeld = m_held;
    for (KeyCode k : m_releaseNext)
        std::erase(m_held, k);
    m_releaseNext.clear();
    f.text = std::move(m_text);
    m_text.clear();
    f.backspace = m_backspace;
    m_backspace = false;
    f.mousePosition = m_mouse;

    std::vector<TrackedTouch> keep;
    for (auto& t : m_touches) {
        Touch out;
        out.fingerId = t.fingerId;
        out.position = t.pos;
        out.deltaPosition = t.pos - t.prev;
        if (t.began) {
            // Down (and perhaps up) since the last frame: the frame sees the start first.
            out.phase = TouchPhase::Began;
            out.deltaPosition = glm::vec2(0.0f);
            t.began = false;
            t.prev = t.pos;
            keep.push_back(t);
        } else if (t.ending) {
            out.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            out.phase = out.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
            t.prev = t.pos;
            keep.push_back(t);
        }
        f.touches.push_back(out);
    }
    m_touches = std::move(keep);
    std::sort(f.touches.begin(), f.touches.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    return f;
}

} // namespace engine
