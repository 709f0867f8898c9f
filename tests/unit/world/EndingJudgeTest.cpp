// The ending judgement over days and sword scores around each boundary, at both judge positions,
// and the run flags that silence it.
#include <gtest/gtest.h>

#include "game/world/EndingFlgManager.h"

namespace {
using P = EndingFlgManager::ENDING_PATTERN;

// The run flags are static and outlive a test, so they are reset on both sides: before, so that
// earlier tests can't affect this one, and after, so that it leaves nothing behind.
class EndingJudge : public ::testing::Test {
protected:
    void SetUp() override { EndingFlgManager::ResetRunFlags(); }
    void TearDown() override { EndingFlgManager::ResetRunFlags(); }
};

TEST_F(EndingJudge, ByDayScoreAndSwordsAtBothPositions) {
    struct Case {
        int day, score, swords;
        // The answers expected at judge position 0 (night) and position 1 (arrival).
        P night, arrival;
    };
    // The rows sit in pairs on the boundaries. On day 5 a score of 35 still gives ISLAND_OUT and
    // 36 does not. On day 11 both 61 points and 5 swords are needed: missing either one gives
    // MONSTER at night, while meeting both gives TRUE on arrival.
    const Case cases[] = {
        {1, 0, 0, P::NONE, P::NONE},          {4, 30, 9, P::NONE, P::NONE},
        {5, 0, 0, P::ISLAND_OUT, P::NONE},    {5, 35, 0, P::ISLAND_OUT, P::NONE},
        {5, 36, 0, P::NONE, P::NONE},         {6, 0, 0, P::NONE, P::NONE},
        {10, 99, 9, P::NONE, P::NONE},        {11, 60, 5, P::MONSTER, P::NONE},
        {11, 61, 4, P::MONSTER, P::NONE},     {11, 61, 5, P::NONE, P::TRUE},
        {15, 0, 0, P::MONSTER, P::NONE},      {20, 200, 30, P::NONE, P::TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + " score " + std::to_string(c.score) + " swords " +
                     std::to_string(c.swords));
        EXPECT_EQ(EndingFlgManager::JudgeEnding(0, c.day, c.score, c.swords), c.night);
        EXPECT_EQ(EndingFlgManager::JudgeEnding(1, c.day, c.score, c.swords), c.arrival);
    }
}

TEST_F(EndingJudge, AShownEndingOrTheBeatenBossSilencesTheRest) {
    // This flag silences MONSTER and TRUE, but the day 5 ISLAND_OUT is still judged.
    EndingFlgManager::m_endTrueEnding = true;
    EXPECT_EQ(EndingFlgManager::JudgeEnding(0, 11, 0, 0), P::NONE);
    EXPECT_EQ(EndingFlgManager::JudgeEnding(1, 12, 99, 9), P::NONE);
    EXPECT_EQ(EndingFlgManager::JudgeEnding(0, 5, 0, 0), P::ISLAND_OUT);
    // This one is stronger: it silences day 5 as well, at both positions.
    EndingFlgManager::m_isShowEnding = true;
    for (int day : {5, 11, 15})
        for (int pos : {0, 1})
            EXPECT_EQ(EndingFlgManager::JudgeEnding(pos, day, 0, 0), P::NONE) << day << " " << pos;
}

TEST_F(EndingJudge, TheTrueRouteIsJudgedOnce) {
    EXPECT_EQ(EndingFlgManager::JudgeEnding(1, 11, 61, 5), P::TRUE);
    EndingFlgManager::m_isTrueRouteStarted = true;
    EXPECT_EQ(EndingFlgManager::JudgeEnding(1, 11, 61, 5), P::NONE) << "a second island change starts nothing";
    EndingFlgManager::ResetRunFlags();
    EXPECT_EQ(EndingFlgManager::JudgeEnding(1, 11, 61, 5), P::TRUE) << "a new run may take the route again";
}

TEST_F(EndingJudge, SwordLevelForTheDayMessage) {
    // No day is passed here, just the score and swords. At 35 points or less the sword count
    // doesn't matter: 9 swords still give ISLAND_OUT.
    EXPECT_EQ(EndingFlgManager::JudgeEndingSwordLevel(61, 5), P::TRUE);
    EXPECT_EQ(EndingFlgManager::JudgeEndingSwordLevel(60, 5), P::NONE);
    EXPECT_EQ(EndingFlgManager::JudgeEndingSwordLevel(61, 4), P::NONE);
    EXPECT_EQ(EndingFlgManager::JudgeEndingSwordLevel(35, 9), P::ISLAND_OUT);
    EXPECT_EQ(EndingFlgManager::JudgeEndingSwordLevel(36, 0), P::NONE);
}

} // namespace
