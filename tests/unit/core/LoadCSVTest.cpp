// Text tables: the comma format with its header, the stop rules, lookups, and the two shipped tables.
#include <gtest/gtest.h>

#include "content/ui/TextTables.h"
#include "engine/resources/Resources.h"
#include "game/core/text/LoadCSV.h"

namespace {

// Returns a copy of the record list, so the rows stay valid after the local parser is gone.
std::vector<LoadCSV::ColumnInfo> Parse(const std::string& _text) {
    LoadCSV csv;
    csv.Parse(_text);
    return csv.m_columnInfoList;
}

TEST(LoadCSV, ReadsRecordsAfterTheHeader) {
    struct Case {
        const char* name;
        std::string text;
        size_t records;
    };
    // A row that can't be read ends the table; it isn't skipped. In the "x,0,b" case the first row
    // is kept and the well-formed level 3 row after it is never reached, so the count is 1, not 2.
    const Case cases[] = {
        {"rows closed by comma and line break", "level,pattern,text,\n1,0,朝だ,\n2,1,夜だ,\n", 2},
        {"last row without line break", "level,pattern,text,\n1,0,朝だ,\n2,1,夜だ,", 2},
        {"last row without its comma", "level,pattern,text,\n1,0,朝だ,\n2,1,夜だ", 2},
        {"header only", "level,pattern,text,\n", 0},
        {"empty resource", "", 0},
        {"blank line ends the table", "level,pattern,text,\n1,0,a,\n\n,2,0,b,", 1},
        {"level not a number stops there", "level,pattern,text,\n1,0,a,\nx,0,b,\n3,0,c,", 1},
        {"pattern not a number stops there", "level,pattern,text,\n1,0,a,\n2,z,b,\n3,0,c,", 1},
        {"white space around numbers is fine", "level,pattern,text,\n 4 , 2 ,a,\r\n5,\t1,b,", 2},
        {"fewer than three fields left", "level,pattern,text,\n1,0,a,\n2,0", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.text).size(), c.records) << c.name;
}

TEST(LoadCSV, FieldsKeepTheirText) {
    const auto rows = Parse("level,pattern,text,\n10,2,【聖剣名】が光る 。,\n");
    // Stops the test here when the count is wrong, since rows[0] below must not be read from an
    // empty list.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].level, 10);
    EXPECT_EQ(rows[0].pattern, 2);
    EXPECT_EQ(rows[0].text, "【聖剣名】が光る 。");
}

TEST(LoadCSV, SearchTextFindsTheFirstMatch) {
    LoadCSV csv;
    // Rows one and three share level 3 and pattern 0, so only their order in the table decides
    // which text comes back. A pair with no row gives an empty string.
    csv.Parse("level,pattern,text,\n3,0,はじめ,\n3,1,べつ,\n3,0,あと,\n");
    EXPECT_EQ(csv.SearchText(3, 0), "はじめ");
    EXPECT_EQ(csv.SearchText(3, 1), "べつ");
    EXPECT_EQ(csv.SearchText(4, 0), "");
}

TEST(LoadCSV, MissingResourceGivesNoRecords) {
    LoadCSV csv;
    csv.Load("table/no_such_table");
    EXPECT_FALSE(csv.m_csvFile);
    EXPECT_TRUE(csv.m_columnInfoList.empty());
    EXPECT_EQ(csv.SearchText(1, 0), "");
}

TEST(LoadCSV, ShippedTablesCoverWhatTheScreensAskFor) {
    // The tables are registered before the loads below ask for them by path.
    content::RegisterTextTables();
    LoadCSV days;
    days.Load("table/test_table");
    ASSERT_TRUE(days.m_csvFile);
    for (int day = 1; day <= 30; ++day) {
        EXPECT_FALSE(days.SearchText(day, 0).empty()) << day;
        // Days 1 to 8 need pattern 0 only; from day 9 on, patterns 1 and 2 must have text too.
        // That makes 30 + 2 * 22 = 74 lookups.
        if (day >= 9) {
            EXPECT_FALSE(days.SearchText(day, 1).empty()) << day;
            EXPECT_FALSE(days.SearchText(day, 2).empty()) << day;
        }
    }
    LoadCSV endings;
    endings.Load("table/ending_table");
    for (int screen = 0; screen <= 4; ++screen)
        EXPECT_FALSE(endings.SearchText(screen, 0).empty()) << screen;
    // Five different screens each found a text above, so a total of five leaves no room for a
    // duplicate or an extra row.
    EXPECT_EQ(endings.m_columnInfoList.size(), 5u);
}

} // namespace
