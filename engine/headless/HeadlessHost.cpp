#include "engine/headless/HeadlessHost.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

HeadlessHost::HeadlessHost(const std::string& sceneName, float frameTime, int screenWidth, int screenHeight)
    : m_frameTime(frameTime) {
    Time::Reset();
    Input::Reset();
    Screen::Reset(screenWidth, screenHeight);
    SceneManager::ClearPending();
    if (!sceneName.empty()) m_app.LoadScene(sceneName);
}

HeadlessHost::~HeadlessHost() = default;

Scene& HeadlessHost::scene() const { return *m_app.scene(); }

InputFrame HeadlessHost::NextInput() {
    InputFrame f;
    f.keysHeld = m_held;
    for (KeyCode k : m_releaseNext) std::erase(m_held, k);
    m_releaseNext.clear();
    f.text = std::move(m_text);
    m_text.clear();
    if (m_touchActive || m_touchEnding) {
        Touch t;
        t.fingerId = 0;
        t.position = m_touchPos;
        t.deltaPosition = m_touchPos - m_touchPrev;
        if (m_touchEnding)
            t.phase = TouchPhase::Ended;
        else if (m_touchBegan)
            t.phase = TouchPhase::Began;
        else
            t.phase = t.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        f.touches.push_back(t);
        m_touchBegan = false;
        m_touchPrev = m_touchPos;
        if (m_touchEnding) {
            m_touchEnding = false;
            m_touchActive = false;
        }
    }
    f.mousePosition = m_touchPos;
    return f;
}

void HeadlessHost::Frame(float seconds) { m_app.Frame(seconds, NextInput()); }

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame(m_frameTime);
}

void HeadlessHost::StepSeconds(float seconds) {
    double elapsed = 0.0;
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
    return pred();
}

void HeadlessHost::HoldKey(KeyCode key) {
    if (std::find(m_held.begin(), m_held.end(), key) == m_held.end()) m_held.push_back(key);
}

void HeadlessHost::ReleaseKey(KeyCode key) { std::erase(m_held, key); }

void HeadlessHost::PressKey(KeyCode key) {
    HoldKey(key);
    m_releaseNext.push_back(key);
}

void HeadlessHost::TypeText(const std::string& utf8) { m_text += utf8; }

void HeadlessHost::TouchDown(const glm::vec2& screen) {
    m_touchActive = true;
    m_touchBegan = true;
    m_touchEnding = false;
    m_touchPos = m_touchPrev = screen;
}

void HeadlessHost::TouchMove(const glm::vec2& screen) { m_touchPos = screen; }

void HeadlessHost::TouchUp() {
    if (m_touchActive) m_touchEnding = true;
}

void HeadlessHost::TapAt(const glm::vec2& screen) {
    TouchDown(screen);
    Step(1);
    TouchUp();
    Step(1);
}

GameObject* HeadlessHost::Find(const std::string& path) const { return m_app.scene()->Find(path); }

bool HeadlessHost::ScreenCenterOf(const std::string& path, glm::vec2& out) const {
    GameObject* obj = Find(path);
    if (!obj || !obj->activeInHierarchy()) return false;
    RectTransform* rt = obj->rectTransform();
    if (!rt) return false;
    Rect r;
    if (!ui::ScreenRect(rt, r)) return false;
    out = r.center();
    return true;
}

bool HeadlessHost::Tap(const std::string& path) {
    glm::vec2 c;
    if (!ScreenCenterOf(path, c)) return false;
    TapAt(c);
    return true;
}

bool HeadlessHost::Drag(const std::string& path, const glm::vec2& delta, int frames) {
    glm::vec2 c;
    if (!ScreenCenterOf(path, c)) return false;
    frames = std::max(1, frames);
    TouchDown(c);
    Step(1);
    for (int i = 1; i <= frames; ++i) {
        TouchMove(c + delta * (static_cast<float>(i) / static_cast<float>(frames)));
        Step(1);
    }
    TouchUp();
    Step(1);
    return true;
}

} // namespace engine
