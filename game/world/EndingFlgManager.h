#pragma once
// The ending judgement's flags of the run.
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

    // The ending judgement: position 0 after a night, 1 on arrival at an island.
    static ENDING_PATTERN JudgeEnding(int _judgePos);

    static bool m_isShowEnding;
    static bool m_endTrueEnding;
};
