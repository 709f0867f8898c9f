/*
 * Turns one finger's press, drag and release into the offset that Position() returns. Awake
 * subscribes to the touch handler; a press claims a finger and places the base, drags move the
 * knob, and RunTimeCol scales the still hidden stick up once the press has lasted long enough.
 * Releases are noticed both through the handler's events and by the check in Update, and both end
 * in ReleaseUnlessHeld, which decides whether Deactivate resets the stick. m_isShowTouch marks a
 * placed stick, even one not yet visible.
 */
#include "game/characters/Joystick.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/characters/InputCtrl.h"
#include "game/characters/TouchEventHandler.h"
#include "game/core/util/GameUtility.h"

namespace {
// Step timers count in 0.05 s; a little slack so that two steps reach 0.1 s.
constexpr float kTimeSlack = 1e-4f;
} // namespace

void Joystick::Awake() {
    engine::Transform* stickT = transform()->Find(STICK_NAME);
    if (stickT) {
        _stick = stickT->gameObject();
    } else {
        engine::GameObject* stick = scene()->CreateUIObject(STICK_NAME, transform());
        stick->transform()->SetLocalPosition(glm::vec3(0.0f));
        stick->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        stick->AddComponent<engine::ui::Image>();
        _stick = stick;
    }
    // The knob never takes the press away from the touch handler below it.
    for (engine::ui::Image* image : _stick->GetComponents<engine::ui::Image>())
        image->raycastTarget = false;
    // Scale zero hides the stick while the component keeps running; RunTimeCol sets it back to
    // one.
    transform()->SetLocalScale(glm::vec3(0.0f));

    m_handler = TouchEventHandler::Instance();
    TouchEventHandler* handler = m_handler.Get();
    // The listeners hold a Ref and test it, so an event that arrives after this component is gone
    // does nothing.
    engine::Ref<Joystick> self = this;
    m_listenerIds[0] = handler->onBeginPress.AddListener([self](const engine::ui::PointerEventData& _e) {
        if (self) self->OnBeginPress(_e);
    });
    m_listenerIds[1] = handler->onEndPress.AddListener([self](const engine::ui::PointerEventData& _e) {
        if (self) self->OnEndPress(_e);
    });
    m_listenerIds[2] = handler->onEndDrag.AddListener([self](const engine::ui::PointerEventData& _e) {
        if (self) self->OnEndDrag(_e);
    });
    m_listenerIds[3] = handler->onDrag.AddListener([self](const engine::ui::PointerEventData& _e) {
        if (self) self->OnDrag(_e);
    });
    m_touchPoslocal = transform()->localPosition();
}

void Joystick::OnDestroy() {
    // When the scene goes, the handler may have gone first.
    if (TouchEventHandler* handler = m_handler.Get()) {
        handler->onBeginPress.RemoveListener(m_listenerIds[0]);
        handler->onEndPress.RemoveListener(m_listenerIds[1]);
        handler->onEndDrag.RemoveListener(m_listenerIds[2]);
        handler->onDrag.RemoveListener(m_listenerIds[3]);
    }
}

void Joystick::Update() {
    if (!m_isShowTouch) return;
    glm::vec3 screen(0.0f);
    // The touch is read here as well as in OnDrag, so the finger's point and squared distance stay
    // current in frames without a drag event; the knob itself is left alone here.
    if (m_fingerId >= 0 && InputCtrl::GetTouchPositionByFinger(m_fingerId, screen)) {
        m_touchPoslocal = CanvasPoint(glm::vec2(screen));
        const glm::vec3 d = m_touchPoslocal - transform()->localPosition();
        m_currentRadius = glm::dot(d, d);
    }
    // A release the handler never saw (the finger lifted over a button, or vanished) must not
    // leave the player running.
    ReleaseUnlessHeld();
}

glm::vec3 Joystick::CanvasPoint(const glm::vec2& _screen) const {
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    // Example: on a 1920x1080 screen with a 960x540 canvas, the point (1440, 540) lies 480 pixels
    // right of the centre and becomes (240, 0).
    const glm::vec2 centre(std::floor(w / 2.0f), std::floor(h / 2.0f));
    const glm::vec2 size = engine::ui::Canvas::RootCanvasOf(gameObject())->size();
    const glm::vec2 p = _screen - centre;
    return glm::vec3(p.x * size.x / w, p.y * size.y / h, 0.0f);
}

glm::vec3 Joystick::GetTouchPointStick() const {
    const glm::vec3 touch = InputCtrl::GetTouchPosition(0);
    return touch - glm::vec3(static_cast<float>(engine::Screen::width) / 2.0f,
                             static_cast<float>(engine::Screen::height) / 2.0f, 0.0f);
}

void Joystick::RecordTouches() {
    m_touchPos[0] = InputCtrl::GetTouchPosition(0);
    m_touchPos[1] = InputCtrl::GetTouchPosition(1);
}

void Joystick::OnBeginPress(const engine::ui::PointerEventData& _e) {
    RecordTouches();
    // This test comes before the stick's state changes, so a press over a button leaves the base,
    // the knob and the timer as they were.
    if (GameUtility::IsUnderButton(glm::vec3(_e.position, 0.0f))) {
        engine::Log::Info("return 下にボタンがあるので何もしない");
        return;
    }
    // A second finger neither moves the base nor restarts the press timer.
    if (m_isShowTouch) {
        engine::Log::Info("return OnBeginPress m_isShowTouch");
        return;
    }
    if (runTime <= SHOW_TIME + kTimeSlack && isActiveAndEnabled()) {
        StopRunTime();
        runTimeRoutine = StartCoroutine(RunTimeCol());
    }

    m_isShowTouch = true;
    m_fingerId = _e.pointerId;
    transform()->SetLocalPosition(CanvasPoint(_e.position));
    // The knob starts on the base, so the movement input is zero until the finger drags.
    _stick->transform()->SetLocalPosition(glm::vec3(0.0f));
    _position = glm::vec2(0.0f);
    m_touchPoslocal = transform()->localPosition();
    m_currentRadius = 0.0f;

    const float now = engine::Time::unscaledTime;
    // A negative m_lastReleaseTime means no release is on record and counts as 0 ms. A press 200
    // ms after a release restarts the count at 1; one 100 ms after it turns 1 into 2, which wraps
    // to 0.
    const float sinceRelease = m_lastReleaseTime < 0.0f ? 0.0f : (now - m_lastReleaseTime) * 1000.0f;
    if (sinceRelease >= TAP_SERIES_MS) tapNum = 0;
    m_lastReleaseTime = -1.0f;
    ++tapNum;
    if (tapNum > 1) tapNum = 0;
}

void Joystick::OnDrag(const engine::ui::PointerEventData& _e) {
    if (!m_isShowTouch || _e.pointerId != m_fingerId) return;
    m_touchPoslocal = CanvasPoint(_e.position);
    const glm::vec3 v = m_touchPoslocal - transform()->localPosition();
    m_currentRadius = glm::dot(v, v);
    glm::vec3 knob = v;
    // Beyond the rim only the direction counts: with radius 100, a finger at (300, 400) from the
    // base has the squared distance 250000 against 10000, and the knob stops at (60, 80).
    if (m_currentRadius > _radius * _radius) {
        const float a = std::atan2(v.y, v.x);
        knob = glm::vec3(std::cos(a) * _radius, std::sin(a) * _radius, 0.0f);
    }
    _stick->transform()->SetLocalPosition(knob);
    _position = glm::vec2(knob);
}

void Joystick::OnEndPress(const engine::ui::PointerEventData& _e) {
    RecordTouches();
    if (_e.pointerId == m_fingerId || m_fingerId < 0) {
        StopRunTime();
        runTime = 0.0f;
        m_lastReleaseTime = engine::Time::unscaledTime;
    }
    ReleaseUnlessHeld();
}

void Joystick::OnEndDrag(const engine::ui::PointerEventData& _e) {
    if (_e.pointerId == m_fingerId || m_fingerId < 0) ReleaseUnlessHeld();
}

void Joystick::ReleaseUnlessHeld() {
    if (!m_isShowTouch) return;
    // A finger whose phase is Ended no longer counts as held, so a release gets past this line in
    // its own frame.
    if (m_fingerId >= 0 && InputCtrl::IsFingerHeld(m_fingerId)) return;
    // The steering finger is gone: the stick keeps its last offset only while another finger
    // rests in the upper part of the screen, and no other finger steers it.
    m_fingerId = -1;
    if (InputCtrl::IsAnyFingerHeldAbove(roboCtrlArea * static_cast<float>(engine::Screen::height))) return;
    Deactivate();
}

// Leaves m_lastReleaseTime alone, so the next press can still measure the gap for the tap series.
void Joystick::Deactivate() {
    m_isShowTouch = false;
    m_fingerId = -1;
    StopRunTime();
    runTime = 0.0f;
    _stick->transform()->SetLocalPosition(glm::vec3(0.0f));
    _position = glm::vec2(0.0f);
    transform()->SetLocalScale(glm::vec3(0.0f));
    m_touchPoslocal = transform()->localPosition();
}

void Joystick::StopRunTime() {
    if (runTimeRoutine.IsRunning()) StopCoroutine(runTimeRoutine);
    runTimeRoutine = {};
}

// Runs until StopRunTime ends it. Steps of 0.05 s reveal the stick at the second step, 0.1 s, and
// clear the tap count from the sixth, 0.3 s, onwards.
engine::Routine Joystick::RunTimeCol() {
    while (true) {
        co_await engine::Wait(RUN_TIME_STEP);
        runTime += RUN_TIME_STEP;
        if (runTime >= SHOW_TIME - kTimeSlack) transform()->SetLocalScale(glm::vec3(1.0f));
        if (runTime >= TAP_END_TIME - kTimeSlack) tapNum = 0;
    }
}
