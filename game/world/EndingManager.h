#pragma once
// The ending sequences: rescue, the beasts' ending, the true route into the boss fight, the ending
// after the boss and the days limit; each opens the ending screen.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/world/EndingFlgManager.h"

class EndingManager : public engine::Component {
public:
    static constexpr float BOSS_DROP_HEIGHT = 40.0f;
    static constexpr float BOSS_DROP_AHEAD = 10.0f;

    void StartEnding(EndingFlgManager::ENDING_PATTERN _pattern);
    void ShowEndingLayer(int _layerID);
    void ShowEndingLayerNoneBG();
    bool IsRunning() const { return m_endingRoutine.IsRunning(); }

private:
    engine::Routine IslandOutCol();
    engine::Routine MonsterCol();
    engine::Routine TrueEndingCol();
    engine::Routine TrueAfterCol();
    engine::Routine DayMaxEndCol();

    engine::RoutineHandle m_endingRoutine;
    engine::Sequence m_afterSequence;
};
