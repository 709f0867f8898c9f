// The stats record's meters: clamping and the shares they report.
#include <gtest/gtest.h>

#include <string>

#include "game/characters/CharaStatus.h"
#include "support/ScopedScene.h"

namespace {

enum class Op { StaHeal, StaHealPer, AddTired, Heal };

// start is the meter before the call and value the argument; meter is what must be left in the
// field and result what the call must return. Heal rows leave result unchecked.
struct MeterCase {
    const char* name;
    Op op;
    float start;
    float value;
    float meter;
    float result;
};

class CharaStatusMeterTest : public ::testing::TestWithParam<MeterCase> {};

TEST_P(CharaStatusMeterTest, ClampsAndReports) {
    const MeterCase& c = GetParam();
    ScopedScene scene;
    CharaStatus* s = scene->CreateGameObject("Chara")->AddComponent<CharaStatus>();
    // Round maxima make the expected shares easy to read off.
    s->MaxSTA = 100.0f;
    s->MaxHP = 10.0f;
    switch (c.op) {
    case Op::StaHeal:
        s->STA = c.start;
        // The result is the signed distance from full as a share of the maximum: (90 + 30 - 100) /
        // 100 = 0.2 spills over, (50 + 5 - 100) / 100 = -0.45 is still lacking.
        EXPECT_FLOAT_EQ(s->StaHeal(c.value), c.result);
        EXPECT_FLOAT_EQ(s->STA, c.meter);
        break;
    case Op::StaHealPer:
        s->STA = c.start;
        // The value is a share of the maximum, not of the current level: -0.25 takes 25 off 50 and
        // leaves 25.
        EXPECT_FLOAT_EQ(s->StaHealPer(c.value), c.result);
        EXPECT_FLOAT_EQ(s->STA, c.meter);
        break;
    case Op::AddTired:
        s->TRD = c.start;
        // The result is the new level as a share of 100, after clamping: 150 is held at 100 and
        // gives 1.
        EXPECT_FLOAT_EQ(s->AddTired(c.value), c.result);
        EXPECT_FLOAT_EQ(s->TRD, c.meter);
        break;
    case Op::Heal:
        s->HP = c.start;
        s->Heal(c.value);
        EXPECT_FLOAT_EQ(s->HP, c.meter);
        break;
    }
}

// The last argument turns the row's name into the test's name, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Meters, CharaStatusMeterTest,
    ::testing::Values(MeterCase{"sta_overflow_share", Op::StaHeal, 90.0f, 30.0f, 100.0f, 0.2f},
                      MeterCase{"sta_fits_negative_share", Op::StaHeal, 50.0f, 5.0f, 55.0f, -0.45f},
                      MeterCase{"sta_per_empty_stays_zero", Op::StaHealPer, 0.0f, -0.01f, 0.0f, 0.0f},
                      MeterCase{"sta_per_drain", Op::StaHealPer, 50.0f, -0.25f, 25.0f, 25.0f},
                      MeterCase{"tired_below_zero", Op::AddTired, 3.0f, -5.0f, 0.0f, 0.0f},
                      MeterCase{"tired_above_max", Op::AddTired, 0.0f, 150.0f, 100.0f, 1.0f},
                      MeterCase{"tired_rises", Op::AddTired, 10.0f, 15.0f, 25.0f, 0.25f},
                      MeterCase{"full_heal_to_max", Op::Heal, 3.0f, 9999.0f, 10.0f, 0.0f}),
    [](const auto& _info) { return std::string(_info.param.name); });

} // namespace
