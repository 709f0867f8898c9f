// The survival loop: hunger drain by day and tiredness, tiredness by day and night, the food stock
// paying first, the hunger alarm and starvation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "unit/hub/MainSceneWorld.h"

namespace {

// The drained figure leaves out STA_SUB_RATE, which the test reads from the gauges and multiplies
// in, so the rows stay valid when that constant changes.
struct DrainCase {
    const char* name;
    int day;
    bool night;
    float trd;
    // Meter share drained and tiredness after one second (20 frames of 0.05 s).
    float drained;
    float trdAfter;
};

class PlayerDrainTest : public ::testing::TestWithParam<DrainCase> {};

TEST_P(PlayerDrainTest, OneSecondOfHungerAndTiredness) {
    const DrainCase& c = GetParam();
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.hub->m_passDay = c.day;
    w.hub->m_isNight = c.night;
    // An empty stock makes the meter pay the whole drain; any food in it would pay first and leave
    // the meter still.
    w.SetMeters(0.9f, 0.0f, c.trd);
    const float rate = w.gages->STA_SUB_RATE;
    for (int i = 0; i < 20; ++i)
        w.host.Step();
    // Tiredness moves each frame, and the drain follows it; a tolerance of a few percent covers that.
    EXPECT_NEAR(0.9f - w.status->GetSTAPer(), c.drained * rate, 0.03f * c.drained * rate);
    EXPECT_NEAR(w.status->TRD, c.trdAfter, 1e-3f);
    EXPECT_NEAR(w.gages->GetTiredGage()->GetGageRate(), c.trdAfter / 100.0f, 1e-5f);
    EXPECT_NEAR(w.gages->GetSTAGage()->GetGageRate(), w.status->GetSTAPer(), 1e-5f);
}

// Rate per second: (TRD / 100 x 8 + 1.5) x STA_SUB_RATE x (day x 0.1 + 1); by day TRD falls by
// 3 / sqrt(day + 1) per second, at night it rises by 2.
INSTANTIATE_TEST_SUITE_P(
    Days, PlayerDrainTest,
    ::testing::Values(DrainCase{"rested_day1", 1, false, 0.0f, 1.5f * 1.1f, 0.0f},
                      DrainCase{"rested_day5", 5, false, 0.0f, 1.5f * 1.5f, 0.0f},
                      DrainCase{"rested_day10", 10, false, 0.0f, 1.5f * 2.0f, 0.0f},
                      DrainCase{"tired_day1_recovers", 1, false, 50.0f,
                                (0.5f * 8.0f + 1.5f - 3.0f / std::sqrt(2.0f) * 0.04f) * 1.1f,
                                50.0f - 3.0f / std::sqrt(2.0f)},
                      DrainCase{"tired_day8_recovers_slower", 8, false, 50.0f,
                                (0.5f * 8.0f + 1.5f - 1.0f * 0.04f) * 1.8f, 49.0f},
                      DrainCase{"exhausted_day1", 1, false, 100.0f,
                                (9.5f - 3.0f / std::sqrt(2.0f) * 0.04f) * 1.1f, 100.0f - 3.0f / std::sqrt(2.0f)},
                      DrainCase{"night_day1_tires", 1, true, 10.0f, (0.1f * 8.0f + 1.5f + 0.08f) * 1.1f, 12.0f},
                      DrainCase{"night_full_stays_full", 3, true, 100.0f, 9.5f * 1.3f, 100.0f}),
    [](const auto& _info) { return std::string(_info.param.name); });

// Taking the ratio of two rates cancels the day factor and STA_SUB_RATE, which leaves (8 + 1.5) /
// 1.5, about 6.33. No frame runs, so tiredness cannot drift between the two readings.
TEST(PlayerSurvival, FullTirednessStarvesSixPointThreeTimesAsFast) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.SetTiredness(0.0f);
    const float rested = w.gages->GetSubSTARate();
    w.SetTiredness(w.status->MAX_TRD);
    EXPECT_NEAR(w.gages->GetSubSTARate() / rested, 9.5f / 1.5f, 1e-4f);
}

TEST(PlayerSurvival, TheStockPaysFirstAndTheMeterTakesTheWholeCostWhenItCannot) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.SetMeters(0.5f, 0.5f, 0.0f);
    w.controller->SubSTA(-0.01f);
    EXPECT_NEAR(w.food->m_stockNumFloat, 0.49f, 1e-6f);
    EXPECT_FLOAT_EQ(w.status->STA, 50.0f) << "the stock paid: the meter is untouched";

    // The stock is less than the cost. The cost is not split: a split would empty the stock and
    // leave the meter at 49.9, whereas the whole 0.4 points come off the meter and the stock keeps
    // its 0.003.
    w.food->m_stockNumFloat = 0.003f;
    w.controller->SubSTA(-0.004f);
    EXPECT_NEAR(w.food->m_stockNumFloat, 0.003f, 1e-7f) << "the stock keeps what it could not pay";
    EXPECT_NEAR(w.status->STA, 49.6f, 1e-4f);
}

TEST(PlayerSurvival, TheAlarmFlagFollowsTheMeterAlsoWhenTheStockPays) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.SetMeters(0.7f, 0.0f, 0.0f);
    // A tiny drain is enough to bring the flag up to date: the meter goes to 69.9 %, under the 80
    // % mark.
    w.controller->SubSTA(-0.001f);
    EXPECT_TRUE(w.controller->m_isStaUnder80per);
    // Eating refills the meter and overflows into the stock, which then pays the drain.
    w.gages->STAHeal(60.0f, false);
    EXPECT_GT(w.food->m_stockNumFloat, 0.0f);
    // Here the stock pays and the meter does not move, so the flag turns false only if it is
    // worked out again on that path too. An early return after the stock has paid would leave the
    // old alarm on.
    w.controller->SubSTA(-0.001f);
    EXPECT_FLOAT_EQ(w.status->STA, w.status->MaxSTA);
    EXPECT_FALSE(w.controller->m_isStaUnder80per) << "a full meter is no alarm, whoever paid";
}

TEST(PlayerSurvival, HungerAlarmPlaysItsMusicAndPulsesUntilTheMeterIsRefilled) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.hub->PlayBGMbyDay(AudioManager::ID_BGM::NUM);
    w.SetMeters(0.75f, 0.0f, 0.0f);
    w.host.Step();
    EXPECT_EQ(w.audio->GetPlayBGMID(), static_cast<int>(AudioManager::ID_BGM::BGM4));
    // The pulse shows on the tiredness gauge although the hunger meter sets it off.
    EXPECT_TRUE(w.gages->GetTiredGage()->m_isFlashing);
    EXPECT_EQ(w.hub->m_flavorText->text, PlayerController::TEXT_HUNGRY);

    // 75 + 30 passes the maximum, so the meter is full again, and the next frame must end both the
    // music and the pulse.
    w.gages->STAHeal(30.0f, false);
    w.host.Step();
    EXPECT_EQ(w.audio->GetPlayBGMID(), static_cast<int>(w.hub->ChooseBGMbyDay()));
    EXPECT_FALSE(w.gages->GetTiredGage()->m_isFlashing);
}

TEST(PlayerSurvival, AnEmptyMeterStarvesThePlayer) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    // Another reason is written beforehand, so the check below proves that starvation replaces a
    // reason that is already there.
    w.hub->m_deathReason = GameCommonManager::DEATH_REASON::WATER;
    w.SetMeters(0.0005f, 0.0f, 0.0f);
    w.host.Step();
    EXPECT_TRUE(w.body->m_isDeath);
    EXPECT_EQ(w.body->nowAnimState, CharaBase::STATE_PLAYER::DIE);
    EXPECT_EQ(w.hub->m_deathReason, GameCommonManager::DEATH_REASON::GASHI) << "hunger is written last";
    EXPECT_EQ(w.controller->colorIdx, -1);
}

TEST(PlayerSurvival, AStockThatPaysKeepsAnAlmostEmptyMeterAlive) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.SetMeters(0.0005f, 0.5f, 0.0f);
    // The meter is as low as in the starvation test, where a single frame kills. With stock to
    // pay, ten frames leave it at 0.05 points, which is 0.0005 of 100.
    w.host.Step(10);
    EXPECT_FALSE(w.body->m_isDeath);
    EXPECT_FLOAT_EQ(w.status->STA, 0.05f);
}

TEST(PlayerSurvival, TheDrainFigureRefreshesEveryHalfSecondWithItsColour) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.SetMeters(1.0f, 0.0f, 100.0f);
    // Twelve frames, just past the half-second refresh, so the text has been written from the
    // running drain at least once.
    w.host.StepSeconds(0.6f);
    engine::ui::Text* text = w.controller->m_followGage->m_subRateText.Get();
    const float r = w.gages->GetSubSTARate() * 20.0f;
    ASSERT_GT(r, 1.4f) << "full tiredness shows red";
    EXPECT_EQ(w.controller->colorIdx, 2);
    EXPECT_EQ(text->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The text shows 0.3 less than r. It was written at the last refresh while r is read now, and
    // tiredness moves a little in between, which the tolerance has to cover together with the
    // rounding of the text.
    EXPECT_NEAR(std::stof(text->text), r - 0.3f, 0.02f);
}

} // namespace
