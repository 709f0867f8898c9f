// The rules the ranking screen and the title number things by: competition ranks on a page (ties
// across the page's start included), where the own-rank jump starts its page, the value texts, the
// title's resolution cap and the game-over screen's score text.
#include <gtest/gtest.h>

#include <vector>

#include "game/screens/GameOverScene.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/RankingLayer.h"

namespace {

TEST(RankingRules, CompetitionRanksShareTiesAndSkip) {
    struct Case {
        const char* name;
        std::vector<double> values; // in the backend's order, descending
        std::vector<int> places;    // each record's place in the whole ranking, from 0
        int firstRank;              // records strictly above the first value + 1
        std::vector<int> ranks;
    };
    const Case cases[] = {
        {.name = "top page",
         .values = {30, 25, 25, 20},
         .places = {0, 1, 2, 3},
         .firstRank = 1,
         .ranks = {1, 2, 2, 4}},
        {.name = "page from start 6",
         .values = {9, 8, 7},
         .places = {6, 7, 8},
         .firstRank = 7,
         .ranks = {7, 8, 9}},
        {.name = "three tied for first",
         .values = {5, 5, 5, 4},
         .places = {0, 1, 2, 3},
         .firstRank = 1,
         .ranks = {1, 1, 1, 4}},
        // Page 2 (start 100) begins inside a tie that began on page 1 at rank 99: its first rows keep
        // 99, and the rows after it take their own places.
        {.name = "tie across the page start",
         .values = {12, 12, 11, 11, 10},
         .places = {100, 101, 102, 103, 104},
         .firstRank = 99,
         .ranks = {99, 99, 103, 103, 105}},
        {.name = "a whole page of one tie",
         .values = {3, 3, 3},
         .places = {40, 41, 42},
         .firstRank = 38,
         .ranks = {38, 38, 38}},
        // A record that makes no row (no name) still holds its place.
        {.name = "a skipped record",
         .values = {9, 7, 6},
         .places = {0, 2, 3},
         .firstRank = 1,
         .ranks = {1, 3, 4}},
        {.name = "fractional days",
         .values = {2.5, 2.25, 2.25},
         .places = {0, 1, 2},
         .firstRank = 1,
         .ranks = {1, 2, 2}},
        {.name = "empty page", .values = {}, .places = {}, .firstRank = 1, .ranks = {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RankingLayer::CompetitionRanks(c.values, c.places, c.firstRank), c.ranks);
    }
}

TEST(RankingRules, TheOwnRankPageStartsThreeRowsAbove) {
    struct Case {
        int myRank;
        int start;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{4, 0}, Case{5, 1}, Case{104, 100}, Case{150, 146}}) {
        SCOPED_TRACE(c.myRank);
        EXPECT_EQ(RankingLayer::MyRankPageStart(c.myRank), c.start);
    }
}

TEST(RankingRules, ValueAndRankTexts) {
    EXPECT_EQ(RankingLayer::DaysText(12.0), "12 days");
    EXPECT_EQ(RankingLayer::DaysText(12.6), "13 days") << "rounded, no decimals";
    EXPECT_EQ(RankingLayer::DaysText(0.0), "0 days");
    EXPECT_EQ(RankingLayer::RankText(0), "-");
    EXPECT_EQ(RankingLayer::RankText(-1), "-");
    EXPECT_EQ(RankingLayer::RankText(27), "27");
}

TEST(TitleRules, TheTitleCapsTheHeightAt1920) {
    struct Case {
        const char* name;
        int w, h;
        int wantW, wantH;
    };
    const Case cases[] = {
        {.name = "1080x2340", .w = 1080, .h = 2340, .wantW = 886, .wantH = 1920},
        {.name = "1440x2560", .w = 1440, .h = 2560, .wantW = 1080, .wantH = 1920},
        {.name = "1080x1920 keeps its size", .w = 1080, .h = 1920, .wantW = 1080, .wantH = 1920},
        {.name = "750x1334 keeps its size", .w = 750, .h = 1334, .wantW = 750, .wantH = 1334},
        {.name = "2160x3840", .w = 2160, .h = 3840, .wantW = 1080, .wantH = 1920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpeningScene::TitleResolution(c.w, c.h), glm::ivec2(c.wantW, c.wantH));
    }
}

TEST(GameOverRules, TheScoreReadsWithoutNeedlessDecimals) {
    EXPECT_EQ(GameOverScene::ScoreText(620.0f), "620");
    EXPECT_EQ(GameOverScene::ScoreText(0.0f), "0");
    EXPECT_EQ(GameOverScene::ScoreText(62.5f), "62.5");
}

} // namespace
