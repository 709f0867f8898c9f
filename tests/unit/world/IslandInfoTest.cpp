// The island record: defaults before a layout writes it, the copy, the score less the days passed,
// and the one-level-per-call experience.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <iomanip>
#include <memory>
#include <sstream>

#include "game/core/records/Item.h"
#include "game/world/IslandInfo.h"
#include "unit/core/SwordTestUtil.h"

namespace {

// Writes a time the way a record stores it: local time in the record's own format constant. The
// cases below can then place an update time relative to now instead of using a fixed date.
std::string LocalTimeText(std::chrono::system_clock::time_point _when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(_when);
    std::tm tm{};
    // localtime_r fills the caller's tm and so shares no static buffer with other calls.
    localtime_r(&t, &tm);
    std::ostringstream out;
    out << std::put_time(&tm, IslandInfo::UPDATE_TIME_FORMAT);
    return out.str();
}

TEST(IslandInfo, NewRecordHasTheDefaults) {
    const IslandInfo info;
    EXPECT_EQ(info.m_maxEnemyNum, 5);
    EXPECT_EQ(info.m_islandMasterName, "名無し");
    EXPECT_EQ(info.m_islandType, IslandInfo::IslandType::ANIMAL_ISLAND);
    EXPECT_EQ(info.m_level, 0);
    EXPECT_EQ(info.m_itemMaxNum, 0);
    EXPECT_FALSE(info.m_holySword);
    EXPECT_FALSE(info.m_isDoneSpecial);
    EXPECT_EQ(info.GetPassDays(), 0) << "no update time";
    EXPECT_EQ(info.GetTotalScoreWithPassDays(), 0) << "no sword";
}

// The source gets values that differ from the defaults of a new record, so a field the copy
// constructor forgot would show up as a mismatch.
TEST(IslandInfo, CopySharesTheSwordAndClearsTheEventFlag) {
    IslandInfo source;
    source.m_isLandID = 7;
    source.m_modelType = 2;
    source.m_level = 3;
    source.m_exp = 40;
    source.m_maxEnemyNum = 6;
    source.m_nowEnemyNum = 2;
    source.m_islandMasterName = "master";
    source.m_islandMasterObjID = "abc123";
    source.m_holySword = std::make_shared<Item>(MakeHolySword(4, "blade", {1, 2, 3, 4, 5}));
    source.m_islandType = IslandInfo::IslandType::MONSTER_HOUSE;
    // Set to true so that the false expected in the copy proves a reset and not just an untouched
    // default.
    source.m_isDoneSpecial = true;
    source.m_updateTime = "2026/01/02 03:04:05";
    source.m_itemMaxNum = 11;

    const IslandInfo copy(source);
    EXPECT_EQ(copy.m_holySword.get(), source.m_holySword.get()) << "the same sword, not a copy";
    EXPECT_FALSE(copy.m_isDoneSpecial);
    EXPECT_EQ(copy.m_isLandID, 7);
    EXPECT_EQ(copy.m_modelType, 2);
    EXPECT_EQ(copy.m_level, 3);
    EXPECT_EQ(copy.m_exp, 40);
    EXPECT_EQ(copy.m_maxEnemyNum, 6);
    EXPECT_EQ(copy.m_nowEnemyNum, 2);
    EXPECT_EQ(copy.m_islandMasterName, "master");
    EXPECT_EQ(copy.m_islandMasterObjID, "abc123");
    EXPECT_EQ(copy.m_islandType, IslandInfo::IslandType::MONSTER_HOUSE);
    EXPECT_EQ(copy.m_updateTime, "2026/01/02 03:04:05");
    EXPECT_EQ(copy.m_itemMaxNum, 11);
}

TEST(IslandInfo, ScoreLessPassedDaysNeverBelowZero) {
    // Read once, so every case is measured from the same moment.
    const auto now = std::chrono::system_clock::now();
    const auto day = std::chrono::hours(24);
    struct Case {
        const char* what;
        std::string updateTime;
        int score; // power + attackSpeed, the rest 0
        int days, expected;
    };
    // The five extra minutes put the time safely past the third full day, so the count is 3 even
    // though the clock moves on before the check. The score then loses one point per day: 10 - 3
    // gives 7, while 2 - 3 would be -1 and is held at 0.
    const Case cases[] = {
        {"no update time", "", 12, 0, 12},
        {"three days ago, score 2", LocalTimeText(now - 3 * day - std::chrono::minutes(5)), 2, 3, 0},
        {"three days ago, score 10", LocalTimeText(now - 3 * day - std::chrono::minutes(5)), 10, 3, 7},
        {"an hour ago", LocalTimeText(now - std::chrono::hours(1)), 5, 0, 5},
        {"unreadable text counts no days", "yesterday", 5, 0, 5},
    };
    for (const Case& c : cases) {
        IslandInfo info;
        info.m_updateTime = c.updateTime;
        // The first two stats are score - 1 and 1, so the sword's total is exactly the score of
        // the case.
        info.m_holySword = std::make_shared<Item>(MakeHolySword(1, "s", {c.score - 1, 1, 0, 0, 0}));
        EXPECT_EQ(info.GetPassDays(), c.days) << c.what;
        EXPECT_EQ(info.GetTotalScoreWithPassDays(), c.expected) << c.what;
    }
}

TEST(IslandInfo, AddExpRaisesAtMostOneLevel) {
    struct Case {
        int level, exp, points;
        int expectLevel, expectExp;
    };
    // Experience left after a level is carried over. From level 1 with 0, adding 150 passes 140
    // and leaves 10. Adding 400 leaves 260, which stays in the record and raises no second level
    // in that call.
    const Case cases[] = {
        {1, 0, 150, 2, 10},   // threshold 140
        {1, 0, 400, 2, 260},  // one level only
        {1, 0, 139, 1, 139},  // just below
        {1, 100, 40, 2, 0},   // exactly at the threshold
        {0, 0, 100, 1, 0},    // level 0: threshold 100
    };
    for (const Case& c : cases) {
        IslandInfo info;
        info.m_level = c.level;
        info.m_exp = c.exp;
        // The return value is the level after the call, whether or not it rose.
        EXPECT_EQ(info.AddExp(c.points), c.expectLevel) << c.level << "/" << c.exp << "+" << c.points;
        EXPECT_EQ(info.m_exp, c.expectExp) << c.level << "/" << c.exp << "+" << c.points;
    }
}

} // namespace
