// The holy-sword screens' rules that need no scene: the word tables and the deal, the legend the
// slots compose, the pedestal's legend lines and the sword list's content height.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/items/SwordStone.h"
#include "game/items/WeaponListLayer.h"
#include "game/items/WordCreateLayer.h"

namespace {

using W = WordCreateLayer;

bool In(const std::vector<std::string>& _table, const std::string& _word) {
    return std::find(_table.begin(), _table.end(), _word) != _table.end();
}

TEST(WordTables, SizesAndTheDealsShares) {
    EXPECT_EQ(W::RANDOM_WORD_ADJECTIVES.size(), 36u);
    EXPECT_EQ(W::RANDOM_WORD_PP.size(), 22u);
    EXPECT_EQ(W::RANDOM_WORD_MONO.size(), 17u);
    EXPECT_EQ(W::RANDOM_WORD_PEOPLE.size(), 21u);
    EXPECT_EQ(W::RANDOM_WORD_PLACE.size(), 17u);
    EXPECT_EQ(W::RANDOM_WORD_VERB.size(), 37u);
    EXPECT_EQ(W::RANDOM_WORD_ADMIRATION.size(), 13u);
    EXPECT_EQ(W::RANDOM_WORD_ELEMENT.size(), 20u);
    EXPECT_EQ(W::RANDOM_WORD_OTHER.size(), 13u);
    EXPECT_EQ(W::RANDOM_WORD_PEOPLE[8], "魔王");
    EXPECT_EQ(W::RANDOM_WORD_PEOPLE[12], "魔王");
    EXPECT_EQ(W::RANDOM_WORD_NECESSARY, (std::vector<std::string>{"剣", "ソード", "であった", "の"}));

    // 16 words by the tables' shares, rounded, in table order; then the four always dealt.
    struct Share {
        const std::vector<std::string>* table;
        int count;
    };
    const Share shares[] = {
        {&W::RANDOM_WORD_ADJECTIVES, 3}, {&W::RANDOM_WORD_PP, 4},      {&W::RANDOM_WORD_MONO, 2},
        {&W::RANDOM_WORD_PEOPLE, 2},     {&W::RANDOM_WORD_PLACE, 1},   {&W::RANDOM_WORD_VERB, 2},
        {&W::RANDOM_WORD_ADMIRATION, 1}, {&W::RANDOM_WORD_ELEMENT, 1}, {&W::RANDOM_WORD_OTHER, 1}};
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        const std::vector<std::string> dealt = W::CreateRandomWordList(16);
        ASSERT_EQ(dealt.size(), 21u);
        size_t at = 0;
        for (const Share& s : shares)
            for (int i = 0; i < s.count; ++i, ++at)
                EXPECT_TRUE(In(*s.table, dealt[at])) << at << ": " << dealt[at];
        EXPECT_TRUE(
            std::equal(W::RANDOM_WORD_NECESSARY.begin(), W::RANDOM_WORD_NECESSARY.end(), dealt.begin() + 17));
    }
}

TEST(WordTables, SlotsComposeTheLegend) {
    struct Case {
        const char* name;
        std::array<std::string, W::SLOT_NUM> slots;
        std::string legend;
    };
    const Case cases[] = {
        {.name = "empty board", .slots = {}, .legend = "        "},
        {.name = "A, B, C and D in 0, 1, 3, 7",
         .slots = {"A", "B", "", "C", "", "", "", "D"},
         .legend = "A B  C    D"},
        {.name = "every slot",
         .slots = {"1", "2", "3", "4", "5", "6", "7", "8"},
         .legend = "1 2 3 4 5 6 7 8"},
        {.name = "only the last", .slots = {"", "", "", "", "", "", "", "剣"}, .legend = "       剣"},
        {.name = "only the first", .slots = {"剣"}, .legend = "剣        "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(W::ComposeText(c.slots), c.legend);
    }
}

TEST(PedestalLabels, LegendLinesOfTwelveThenEleven) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const std::string thirty = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ";
    const std::string twentyFour = "あいうえおかきくけこさしすせそたちつてとなにぬね";
    const Case cases[] = {
        {.name = "empty", .text = "", .shown = ""},
        {.name = "eleven: no break", .text = "あいうえおかきくけこさ", .shown = "あいうえおかきくけこさ"},
        {.name = "thirty: 12, 11 and 7",
         .text = thirty,
         .shown = "あいうえおかきくけこさし\nすせそたちつてとなにぬ\nねのはひふへほ"},
        {.name = "twenty-four: 12, 11 and 1",
         .text = twentyFour,
         .shown = "あいうえおかきくけこさし\nすせそたちつてとなにぬ\nね"},
        {.name = "its own breaks go, but count in its length",
         .text = "あいうえおかき\nくけこさし",
         .shown = "あいうえおかきくけこさし\n"},
        {.name = "a break past the shortened end is skipped",
         .text = "あいうえお\nかきくけこさ",
         .shown = "あいうえおかきくけこさ"},
        {.name = "a break at the very end stays",
         .text = "あいうえおかきくけこさしすせそたちつてとなにぬ\n\n",
         .shown = "あいうえおかきくけこさし\nすせそたちつてとなにぬ\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SwordStone::FormatExplainText(c.text), c.shown);
    }
}

TEST(SwordListTablets, ContentHeightIsRowsOfFourPlusOne) {
    const float heights[] = {130, 130, 130, 130, 260, 260, 260, 260, 390};
    for (int n = 0; n <= 8; ++n)
        EXPECT_FLOAT_EQ(WeaponListLayer::ContentHeight(n), heights[n]) << n << " nodes";
}

} // namespace
