// The potential roulette: hits per row, emptied rows, the order of the gains, the interactive
// stepping and a roulette with more rows than highlight images.
#include <gtest/gtest.h>

#include "engine/ui/Node.h"
#include "game/items/Roulette.h"
#include "unit/core/PopupTestScene.h"

namespace {

// The order of the list is the order of the rows, so a test can name a row by its position here.
Item::PotentialDic Rows(std::initializer_list<std::pair<const char*, int>> _rows) {
    Item::PotentialDic dic;
    for (const auto& [key, value] : _rows)
        dic.Set(key, value);
    return dic;
}

// A key that was never gained counts as 0, so a missed row and an emptied one read the same.
int Gain(const Roulette& _r, const char* _key) {
    const int* v = _r.GetAddDic().Find(_key);
    return v ? *v : 0;
}

// Hits on chosen rows, as the silent mode deals them.
void Hit(Roulette& _r, int _row) {
    // TapButton works from these two fields. The tests start with no hits to deal, so one is
    // granted here before the row is chosen.
    _r.m_remainNum = 1;
    _r.m_rouletteNum = _row;
    _r.TapButton(false);
}

TEST(Roulette, EachHitTakesUpToFivePointsOfItsRow) {
    Roulette r;
    r.StartRouletteRand(2, Rows({{"power", 12}, {"strong", 7}}), 0);
    // A row of 12 gives 5, 5 and then the last 2; the fourth hit finds it empty and changes
    // nothing.
    const int expected[] = {5, 10, 12, 12};
    const int left[] = {7, 2, 0, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Hit(r, 0);
        EXPECT_EQ(Gain(r, "power"), expected[i]);
        EXPECT_EQ(r.m_roulettePointList[0], left[i]);
    }
    EXPECT_EQ(r.m_roulettePointList[1], 7);
}

TEST(Roulette, GainsKeepTheOrderOfTheirFirstHit) {
    Roulette r;
    r.StartRouletteRand(3, Rows({{"power", 3}, {"attackRange", 8}, {"nockBack", 4}}), 0);
    Hit(r, 2);
    Hit(r, 0);
    Hit(r, 0); // an emptied row gains nothing
    Hit(r, 2);
    std::vector<std::string> keys;
    for (const auto& [key, value] : r.GetAddDic())
        keys.push_back(key);
    // Row 2 was hit first, so its key leads. Its 4 points went in that one hit, and the second hit
    // added nothing. attackRange was never hit and has no entry.
    EXPECT_EQ(keys, (std::vector<std::string>{"nockBack", "power"}));
    EXPECT_EQ(Gain(r, "power"), 3);
    EXPECT_EQ(Gain(r, "nockBack"), 4);
}

TEST(Roulette, SilentModeSpendsEveryHit) {
    Roulette r;
    r.StartRouletteRand(1, Rows({{"power", 30}}), 4);
    // With a single row the random choice can't matter: 4 hits of 5 points take 20 of the 30.
    EXPECT_EQ(Gain(r, "power"), 20);
    EXPECT_EQ(r.m_roulettePointList[0], 10);
}

class RouletteOnScreen : public ::testing::Test {
protected:
    // A roulette with _images highlight images, stepped in 1/8 s frames.
    Roulette* Make(int _images) {
        engine::GameObject* root = engine::ui::Node(w.canvas, "Roulette").go();
        auto* r = root->AddComponent<Roulette>();
        for (int i = 0; i < _images; ++i) {
            // Images lie 40 apart from y 100 downwards, so a highlight on row 1 is found at y 60.
            engine::GameObject* bg = engine::ui::Node(root, "Yellow" + std::to_string(i)).Pos(0, 100.0f - 40.0f * i).go();
            r->m_yellowBGs.emplace_back(bg);
        }
        w.host.Step();
        return r;
    }
    PopupTestScene w{0.125f};
};

TEST_F(RouletteOnScreen, StepsEveryStepTimeAndWrapsToTheFirstRow) {
    Roulette* r = Make(5);
    // Neither a row index nor -1, so it shows that the action has not been called yet.
    int decided = -2;
    // The step time of 0.25 s is exactly two frames of 0.125 s, so the steps fall on whole frames.
    r->StartRoulette([&](int _idx) { decided = _idx; }, 2, 0.25f, Rows({{"power", 12}, {"strong", 7}}), 2);
    EXPECT_EQ(r->m_remainNum, 2);
    w.host.StepSeconds(0.55f);
    EXPECT_EQ(r->m_rouletteNum, 0);
    EXPECT_FLOAT_EQ(r->m_yellowBGs[0]->transform()->localPosition().y, 100.0f);
    w.host.StepSeconds(0.25f);
    EXPECT_EQ(r->m_rouletteNum, 1);
    EXPECT_FLOAT_EQ(r->m_yellowBGs[0]->transform()->localPosition().y, 60.0f);
    r->TapButton(true);
    EXPECT_EQ(Gain(*r, "strong"), 5);
    w.host.StepSeconds(0.25f);
    EXPECT_EQ(r->m_rouletteNum, 0) << "wrapped";
    r->TapButton(true);
    EXPECT_EQ(Gain(*r, "power"), 5);
    // The last hit is spent, yet the action comes only after a further wait.
    EXPECT_EQ(decided, -2);
    w.host.StepSeconds(0.3f);
    EXPECT_GE(decided, 0);
    EXPECT_LT(decided, 2);
    EXPECT_FALSE(r->m_yellowBGs[0]->activeSelf());
}

TEST_F(RouletteOnScreen, NoHitsCallsTheActionAfterTheStartWait) {
    Roulette* r = Make(5);
    bool done = false;
    r->StartRoulette([&](int) { done = true; }, 1, 0.14f, Rows({{"power", 3}}), 0);
    w.host.StepSeconds(0.3f);
    // Even with no hits to deal, the action is not called at once: 0.3 s is too early and 0.6 s is
    // enough.
    EXPECT_FALSE(done);
    w.host.StepSeconds(0.3f);
    EXPECT_TRUE(done);
}

TEST_F(RouletteOnScreen, MoreRowsThanImagesStillEndsWithTheHitsDealt) {
    Roulette* r = Make(2);
    bool done = false;
    r->StartRoulette([&](int) { done = true; }, 3, 0.14f, Rows({{"power", 5}, {"attackSpeed", 5}, {"nockBack", 5}}),
                     3);
    // No frame has been stepped since the start, so the action must have run inside StartRoulette
    // itself.
    EXPECT_TRUE(done) << "the craft waiting for the action must not wait for ever";
    int sum = 0;
    for (const auto& [key, value] : r->GetAddDic())
        sum += value;
    // Each row holds 5 points, so three hits on the same row give 5 in all and hits on three
    // different rows give 15.
    EXPECT_GE(sum, 5);
    EXPECT_LE(sum, 15);
    EXPECT_EQ(r->m_remainNum, 0);
}

} // namespace
