#pragma once
// The floating on-screen stick: a press away from the buttons places the base under the finger and
// the knob follows that finger within a radius. The knob's offset is the movement input the player
// controller reads.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

class TouchEventHandler;

class Joystick : public engine::Component {
public:
    static constexpr const char* STICK_NAME = "Stick";
    // Share of the screen height above which a resting second finger keeps the stick alive.
    static constexpr float roboCtrlArea = 0.51f;
    // The press timer's step, and the press lengths that show the stick and end a tap.
    static constexpr float RUN_TIME_STEP = 0.05f;
    static constexpr float SHOW_TIME = 0.1f;
    static constexpr float TAP_END_TIME = 0.3f;
    // Releases closer together than this count as a series of taps, milliseconds.
    static constexpr float TAP_SERIES_MS = 151.0f;

    // The knob's offset from the base, in canvas units.
    glm::vec2 Position() const { return _position; }
    // Touch 0 minus the screen centre, in pixels.
    glm::vec3 GetTouchPointStick() const;
    bool IsShowTouch() const { return m_isShowTouch; }
    // The finger that placed the stick; -1 while none steers.
    int SteeringFinger() const { return m_fingerId; }

    engine::Ref<engine::GameObject> _stick;
    // How far the knob reaches from the base, in canvas units. The rim test compares the squared
    // finger distance with its square, so the knob is continuous at the rim.
    float _radius = 100.0f;
    glm::vec2 _position{0.0f};

    glm::vec3 m_touchPos[2]{};
    bool m_isShowTouch = false;
    glm::vec3 m_touchPoslocal{0.0f};
    float m_currentRadius = 0.0f;
    int tapNum = 0;
    engine::RoutineHandle runTimeRoutine;
    float runTime = 0.0f;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnBeginPress(const engine::ui::PointerEventData& _e);
    void OnEndPress(const engine::ui::PointerEventData& _e);
    void OnDrag(const engine::ui::PointerEventData& _e);
    void OnEndDrag(const engine::ui::PointerEventData& _e);
    // Keeps the stick while its finger is down or another finger rests in the upper screen;
    // otherwise lets it go.
    void ReleaseUnlessHeld();
    void Deactivate();
    void RecordTouches();
    glm::vec3 CanvasPoint(const glm::vec2& _screen) const;
    void StopRunTime();
    engine::Routine RunTimeCol();

    engine::Ref<TouchEventHandler> m_handler;
    int m_listenerIds[4]{};
    int m_fingerId = -1;
    // Real time of the last release, for the tap series.
    float m_lastReleaseTime = -1.0f;
};
