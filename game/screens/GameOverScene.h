#pragma once
// The result screen of a run that ended in death: retry or back to the title.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class GameOverScene : public engine::Component {
public:
    void Init(bool _isNewDayHighScore, bool _isNewWeaponHighScore, float _offsetTime);
    void OnClick_retry();
    void OnClick_home();

    bool m_isHighScoreAnd50 = false;
    // What the last Init was told, for the result display.
    bool m_lastNewDayHighScore = false;
    bool m_lastNewWeaponHighScore = false;
};
