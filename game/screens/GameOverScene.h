#pragma once
// The result screen of a run that ended in death: retry or back to the title.
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class GameOverScene : public engine::Component {
public:
    void Init(bool _isNewDayHighScore, bool _isNewWeaponHighScore, float _offsetTime);
    void OnClick_retry();
    void OnClick_home();
    // Pays gems into the wallet (saved and uploaded at once) and counts the hub's gem text up to the
    // new count on the hub. GameOverGems.cpp.
    void AddGems(int _addNum);
    // start to end in _ticks steps of 0.1 s; the last step shows end.
    static engine::Routine CountUpNumTextCol(int _start, int _end, engine::Ref<engine::ui::Text> _text,
                                             int _ticks);

    bool m_isHighScoreAnd50 = false;
    // What the last Init was told, for the result display.
    bool m_lastNewDayHighScore = false;
    bool m_lastNewWeaponHighScore = false;
};
