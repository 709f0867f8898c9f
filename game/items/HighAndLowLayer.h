#pragma once
// The one-hit roulette over the equipped weapon, opened from the button panel. An unfinished
// prototype: its outcome changes nothing, and its card stays open.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class HighAndLowLayer : public engine::Component {
public:
    static constexpr float TIME_STEP = 0.1f;

    void Show();
    bool IsShowing() const { return m_routine.IsRunning(); }

private:
    engine::Routine ShowCol();
    engine::RoutineHandle m_routine;
};
