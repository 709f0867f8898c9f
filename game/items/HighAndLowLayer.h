#pragma once
// The one-hit roulette over the equipped weapon, opened from the button panel. An unfinished
// prototype: its outcome changes nothing.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class HighAndLowLayer : public engine::Component {
public:
    void Show();

private:
    engine::Routine ShowCol();
    engine::RoutineHandle m_routine;
};
