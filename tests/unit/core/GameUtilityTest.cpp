// Number suffixes of resource paths and weighted random choices.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "game/core/util/GameUtility.h"

namespace {

TEST(GameUtilityNumbers, CreateNumStr) {
    struct Case {
        int num, type, digit;
        const char* expected;
    };
    const Case cases[] = {
        {7, 1, -1, "(7)"},     {7, 0, 3, "_007"},     {12, 2, -1, "12"},
        {222, 1, -1, "(222)"}, {1234, 0, 2, "_1234"}, {0, 1, 1, "(0)"},
        {-5, 2, 3, "0-5"},     {5, 1, 0, "(5)"},      {INT_MIN, 2, -1, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameUtility::CreateNumStr(c.num, c.type, c.digit), c.expected) << c.num << "," << c.type;
    // A wild digit count is bounded.
    EXPECT_EQ(GameUtility::CreateNumStr(9, 0, 1000), "_" + std::string(31, '0') + "9");
    EXPECT_EQ(GameUtility::CreateBRstrByList({"a", "b"}), "a\nb\n");
    EXPECT_EQ(GameUtility::CreateBRstrByList({}), "");
    EXPECT_EQ(GameUtility::SplitStrByCount("あいうえお", 2),
              (std::vector<std::string>{"あい", "うえ", "お"}));
}

TEST(GameUtilityNumbers, GetProbIdx) {
    engine::Random::Seed(21);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(GameUtility::GetProbIdx({0, 0, 5}), 2);
        ASSERT_EQ(GameUtility::GetProbIdx({}), 0);
        ASSERT_EQ(GameUtility::GetProbIdx({0, 0}), 0);
        ASSERT_EQ(GameUtility::GetProbIdx({-4, 3}), 1);
    }
    // (1, 3) gives index 1 about three times in four.
    int ones = 0;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i)
        ones += GameUtility::GetProbIdx({1, 3});
    EXPECT_NEAR(static_cast<double>(ones) / draws, 0.75, 0.03);
    // Huge weights must not overflow the sum.
    for (int i = 0; i < 100; ++i) {
        const int idx = GameUtility::GetProbIdx({INT_MAX, INT_MAX, INT_MAX});
        ASSERT_GE(idx, 0);
        ASSERT_LE(idx, 2);
    }
}

// A new launch (a main scene built anew) starts without the sword pictures and the placing flag.
TEST(GameUtilityStatics, ANewLaunchClearsTheImageCacheAndThePlacingFlag) {
    GameUtility::imageCache[12] = engine::Texture::Create(1, 1);
    GameUtility::s_setting_item = true;
    engine::Statics::ResetAll();
    EXPECT_TRUE(GameUtility::imageCache.empty());
    EXPECT_FALSE(GameUtility::s_setting_item);
}

} // namespace
