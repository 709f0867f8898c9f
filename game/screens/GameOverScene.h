#pragma once
// The result screen of a run that ended in death: retry or back to the title, and the sword list
// over it.
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class WeaponListLayer;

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

    static constexpr const char* TEXT_OVER_STONE =
        "登録可能数をオーバーしています。\n聖剣を削除するか、石板を増やして下さい。";
    static constexpr const char* TEXT_CANT_CLOSE = "石板を削除するか、増やして下さい。";
    // Whether the shown saved swords fit on the tablets; when not, the over-capacity question comes
    // 1 s later and its OK opens the sword list.
    bool CheckStoneNum();
    // The sword list button.
    void OnClick_weaponList();
    // The sword list over this screen, and its close: refused while the swords exceed the tablets.
    void OpenWeaponList();
    bool CloseWeaponList();
    bool IsWeaponListOpen() const;

    engine::Ref<WeaponListLayer> m_weaponList;
    engine::Ref<engine::GameObject> m_weaponListBG;

    bool m_isHighScoreAnd50 = false;
    // What the last Init was told, for the result display.
    bool m_lastNewDayHighScore = false;
    bool m_lastNewWeaponHighScore = false;

private:
    // Gone without a word when the screen itself goes (retry, home).
    void HideWeaponList();
};
