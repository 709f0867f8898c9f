#pragma once
// The ending judgement: its thresholds and the run's ending flags.
class EndingFlgManager {
public:
    enum class ENDING_PATTERN : int {
        NONE = 0,
        ISLAND_OUT = 1,
        MONSTER = 2,
        TRUE = 3,
        TRUE_AFTER = 4,
        DAY_MAX_END = 5
    };

    static constexpr int JUDGE_TRUE_DAY = 11;
    static constexpr int JUDGE_TRUE_SWORD_NUM = 5;
    static constexpr int JUDGE_TRUE_SWORD_SCORE = 60;
    static constexpr int JUDGE_ISLANDOUT_DAY = 5;
    static constexpr int JUDGE_ISLANDOUT_SWORD_SCORE = 35;
    // Judge positions: after a night, on arriving at an island.
    static constexpr int POS_NIGHT = 0;
    static constexpr int POS_ARRIVAL = 1;

    // From the hub's day, the equipped weapon's total score and the swords shown in the list.
    static ENDING_PATTERN JudgeEnding(int _judgePos);
    static ENDING_PATTERN JudgeEnding(int _judgePos, int _day, int _score, int _swordNum);
    static ENDING_PATTERN JudgeEndingSwordLevel(int _judgePos);
    static ENDING_PATTERN JudgeEndingSwordLevel(int _score, int _swordNum);
    static ENDING_PATTERN JudgeEndingDay(int _judgePos);

    static bool m_isShowEnding;
    static bool m_endTrueEnding;
    // Set when the true route starts: every later island change would start it again.
    static bool m_isTrueRouteStarted;
    // Run start.
    static void ResetRunFlags();
};
