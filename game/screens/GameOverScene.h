#pragma once
// The result screen of a run that ended in death: the run's best sword (or the carried weapon) on
// its card, the score, the days and the cause of death, hints towards a better weapon, and, online,
// the upload of the records, gems as many as the sword's total score and a rewarded video that pays
// them once more. Retry starts a new run; home (also the way back from the back-to-title question
// and the ending screen) returns to the title. The sword list opens over it, and must fit its swords
// on the tablets before it closes.
//
// Set-up, texts, retry and home: GameOverScene.cpp; gems, the video offer and the tablet check:
// GameOverGems.cpp; the sword list over the screen: GameOverSwordList.cpp.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/records/Item.h"

class ItemUIInfo;
class WeaponListLayer;

class GameOverScene : public engine::Component {
public:
    static constexpr const char* TEXT_MAKE_WEAPON = "武器を作るには\n石\u00A0と\u00A0木\u00A0を合成します";
    static constexpr const char* TEXT_MAKE_SWORD = "剣を作るには槍に石を合成します";
    static constexpr const char* TEXT_MAKE_HOLY_HEAD = "聖剣を作るには\u00A0Lv.";
    static constexpr const char* TEXT_MAKE_HOLY_TAIL = "以上の武器を作る必要があります";
    static constexpr const char* TEXT_OFFLINE_GEMS = "オフラインではジェムの獲得ができません";
    static constexpr const char* TEXT_OVER_STONE =
        "登録可能数をオーバーしています。\n聖剣を削除するか、石板を増やして下さい。";
    static constexpr const char* TEXT_CANT_CLOSE = "石板を削除するか、増やして下さい。";
    static constexpr const char* GEM_ICON = "Prefab/UI/icon_gem";
    static constexpr int NOTICE_SLOT_HINT = 8;
    static constexpr int NOTICE_SLOT_HOLY = 1;
    static constexpr int MAX_GEM_ICONS = 8;

    void Init(bool _isNewDayHighScore, bool _isNewWeaponHighScore, float _offsetTime);
    void OnClick_retry();
    void OnClick_home();
    void OnClick_CMButton();
    // The video's reward: the same gems once more.
    void Comp_video();

    // ---- GameOverGems.cpp ----
    // True when the saved swords fit on the tablets; otherwise the over-capacity question comes 1 s
    // later and its OK opens the sword list.
    bool CheckStoneNum();
    // Pays gems into the wallet (saved and uploaded at once), counts the hub's gem text up to the
    // new count and, with _withAnim, flies gem icons to it; all on the hub.
    void AddGems(int _addNum, bool _withAnim);
    // With probability 1/2, and only with a video ready, pops the video button in.
    void ShowCMButton();
    // start to end in _ticks steps of 0.1 s; the last step shows end.
    static engine::Routine CountUpNumTextCol(int _start, int _end, engine::Ref<engine::ui::Text> _text,
                                             int _ticks);
    static engine::Routine GemsGoAnim(int _num);
    // The item the screen shows for the run: the saved best sword, else the carried weapon.
    static std::optional<Item> ResultItem();
    // The score as the screen writes it: whole numbers without decimals.
    static std::string ScoreText(float _score);

    // ---- Editor references ----
    engine::Ref<engine::GameObject> m_gameOverTitle_clear;
    engine::Ref<ItemUIInfo> itemInfo;
    engine::Ref<engine::ui::Text> m_scoreText;
    engine::Ref<engine::ui::Text> m_ageText;
    engine::Ref<engine::ui::Text> m_swordScoreText;
    engine::Ref<engine::ui::Text> m_deathReasonText;
    engine::Ref<engine::GameObject> m_fadeObj;
    engine::Ref<engine::GameObject> m_blackBGObj;
    engine::Ref<engine::GameObject> m_CMButton;
    engine::Ref<engine::GameObject> m_newMark1;
    engine::Ref<engine::GameObject> m_newMark2;
    engine::Ref<engine::GameObject> m_homeBtn;
    engine::Ref<engine::GameObject> m_retryBtn;

    // ---- GameOverSwordList.cpp ----
    // The sword list button.
    void OnClick_weaponList();
    // The sword list over this screen, and its close: refused while the swords exceed the tablets.
    void OpenWeaponList();
    bool CloseWeaponList();
    bool IsWeaponListOpen() const;

    engine::Ref<WeaponListLayer> m_weaponList;
    engine::Ref<engine::GameObject> m_weaponListBG;

    // The references the scene must wire that are missing, by field name.
    std::vector<std::string> MissingReferences() const;

    // The gems this game over paid, kept for the video's second payment; 0 after it.
    static int s_addedGemNum;
    bool m_isHighScoreAnd50 = false;
    // What the last Init was told, for the result display.
    bool m_lastNewDayHighScore = false;
    bool m_lastNewWeaponHighScore = false;

protected:
    void Awake() override;

private:
    engine::Routine SendInfoToServerCol(float _offsetTime);
    engine::Routine OverStoneCol();
    // Gone without a word when the screen itself goes (retry, home).
    void HideWeaponList();
    void ShowCard(Item& _item);
    void ResetCard();

    // The heading's own scale, for its pop-in.
    float m_titleScale = 1.0f;
};
