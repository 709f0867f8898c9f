// Ring timer, rolling day counter, pulse hint and long-press button.
#include <gtest/gtest.h>

#include "PopupTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/ui/CircleGage.h"
#include "game/core/ui/CustomButtonEx.h"
#include "game/core/ui/FuwaFuwaShun.h"
#include "game/core/ui/GageCtrl.h"
#include "game/core/ui/TextRoll.h"

namespace {

struct CircleGageTest : ::testing::Test {
    PopupTestScene world{0.1f};
    CircleGage* gage = nullptr;
    int ended = 0;

    void SetUp() override {
        // The result of Find is dereferenced at once, so the prefab must be registered under this
        // path before SetUp runs; the world member is built earlier than that.
        engine::GameObject* obj = engine::Instantiate(*engine::Templates::Find("Prefab/UI/CircleGageObj"),
                                                      world.canvas->transform());
        gage = obj->GetComponent<CircleGage>();
        gage->SetAction([this] { ++ended; });
    }
    float Fill() const { return gage->circleImage->fillAmount(); }
};

TEST_F(CircleGageTest, CountDownRunsItsActionOnceThenRests) {
    // Both values of isLoop must give the same result: the ring stops after one run and does not
    // restart by itself. The counter is reset in each pass because both share one fixture.
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        ended = 0;
        gage->isLoop = loop;
        gage->SetMax(1.0f);
        world.host.StepSeconds(0.5f);
        // One frame is a tenth of this 1 s ring, so the tolerance allows the fill to be one frame
        // off.
        EXPECT_NEAR(Fill(), 0.5f, 0.11f);
        EXPECT_EQ(gage->text->text, "0.5");
        world.host.StepSeconds(0.6f);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(gage->IsActive());
        world.host.StepSeconds(3.0f);
        EXPECT_EQ(ended, 1) << "stays inactive until SetMax";
        // Set again so that the looping pass does not depend on the action outliving its first
        // run.
        gage->SetAction([this] { ++ended; });
    }
}

TEST_F(CircleGageTest, CountUpIsDrivenByTheOwner) {
    gage->isCountUp = true;
    gage->SetMax(100.0f);
    world.host.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(gage->GetRemainTime(), 0.0f) << "no automatic count up";
    // When counting up, the owner supplies the value, and the fill is value / maximum: 70 / 100 =
    // 0.7. Reaching the maximum runs the action and ends the ring inside the call, with no frame
    // needed.
    gage->UpdateValue(70.0f);
    EXPECT_NEAR(Fill(), 0.7f, 1e-5f);
    EXPECT_EQ(gage->text->text, "70.0");
    gage->UpdateValue(100.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(gage->IsActive());
}

TEST_F(CircleGageTest, ManualAndZeroMaximumDoNotCount) {
    gage->isManual = true;
    gage->SetMax(5.0f);
    world.host.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(gage->GetRemainTime(), 5.0f);

    gage->isManual = false;
    gage->isLoop = true;
    gage->Reset();
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "no maximum shows empty";
    // Value and maximum are both zero. A plain division would give NaN, which fails every
    // EXPECT_FLOAT_EQ, so the fill has to treat this case separately.
    gage->SetMax(0.0f);
    gage->UpdateValue(0.0f);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    world.host.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(CircleGageTest, DigitsOfTheText) {
    gage->digit = 0;
    gage->isManual = true;
    gage->SetMax(10.0f);
    // 3.6 becomes "4", so the text is rounded and not cut off; with two digits it is padded to
    // "3.60". UpdateValue is called again after digit changes because it writes the text.
    gage->UpdateValue(3.6f);
    EXPECT_EQ(gage->text->text, "4");
    gage->digit = 2;
    gage->UpdateValue(3.6f);
    EXPECT_EQ(gage->text->text, "3.60");
}

TEST(TextRoll, RollShowsTheNewNumberInView) {
    PopupTestScene world{0.05f};
    engine::ui::Node rows(world.canvas, "Roll");
    engine::GameObject* row0 = engine::ui::Node(rows, "Row0").Size(100, 60).Pos(0, 60).Text("", 40);
    engine::GameObject* row1 = engine::ui::Node(rows, "Row1").Size(100, 60).Pos(0, 0).Text("", 40);
    auto* roll = rows.Add<TextRoll>().Get<TextRoll>();
    roll->m_textObj0 = row0;
    roll->m_textObj1 = row1;
    // Row1 starts at the visible height 0 with "1", and row0 waits 60 above it with "2".
    roll->Init();
    EXPECT_EQ(roll->m_text1->text, "1");
    EXPECT_EQ(roll->m_text0->text, "2");
    // Rolls twice to show that the rows are back in a usable position after the first roll. The
    // row in view is found by its height, so it does not matter which of the two ends up there.
    // Waiting 1.5 s for a 1 s roll lets the movement finish.
    for (int n : {34, 35}) {
        roll->StartRoll(1.0f, n);
        world.host.StepSeconds(1.5f);
        // The row at the visible home (y 0) shows the number.
        engine::GameObject* inView = std::abs(row0->transform()->localPosition().y) < 1.0f ? row0 : row1;
        EXPECT_EQ(inView->GetComponent<engine::ui::Text>()->text, std::to_string(n));
        engine::GameObject* other = inView == row0 ? row1 : row0;
        EXPECT_NEAR(other->transform()->localPosition().y, 60.0f, 1e-3f) << "the other row waits on top";
    }
}

// A gauge as the scene has one: a slider it moves.
GageCtrl* MakeGage(PopupTestScene& _world) {
    engine::GameObject* obj = engine::ui::Node(_world.canvas, "Gage").Size(300, 24).go();
    auto* gage = obj->AddComponent<GageCtrl>();
    gage->slider = obj->AddComponent<engine::ui::Slider>();
    return gage;
}

TEST(GageCtrl, RatesClampAndRedPulse) {
    PopupTestScene world{0.1f};
    GageCtrl* gage = MakeGage(world);
    gage->point = 40.0f;
    // 0.4 + 1.8 is cut to 1, and below 0.3 - 0.5 is cut to 0. SetGageRate does not clamp: it keeps
    // 1.2 as given.
    EXPECT_FLOAT_EQ(gage->AddGageRate(1.8f), 1.0f);
    EXPECT_FLOAT_EQ(gage->point, 100.0f);
    gage->point = 30.0f;
    EXPECT_FLOAT_EQ(gage->AddGageRate(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(gage->SetGageRate(1.2f), 1.2f);
    EXPECT_FLOAT_EQ(gage->GetGageRate(), 1.2f);

    engine::GameObject* red = engine::ui::Node(world.canvas, "Red").Image(engine::Color(1, 0, 0, 0));
    gage->m_redImage = red->GetComponent<engine::ui::Image>();
    gage->FlashRedImage();
    std::vector<int> alphas;
    for (int i = 0; i < 14; ++i) {
        // Read before the step, so the first 4 shows that FlashRedImage already applies one change
        // of 0.04 when called. Rounding to whole hundredths keeps float drift from the repeated
        // additions out of the comparison. The alpha climbs to 0.44 and then turns back.
        alphas.push_back(static_cast<int>(std::lround(gage->m_redImage->color.a * 100.0f)));
        world.host.Step(1);
    }
    EXPECT_EQ(alphas, (std::vector<int>{4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 40, 36, 32}));
    gage->StopRedImageFlash();
    // The pulse was at about 0.28 when stopped, so the zero shows that stopping also clears the
    // tint and does not freeze it.
    world.host.Step(2);
    EXPECT_FLOAT_EQ(gage->m_redImage->color.a, 0.0f);
}

TEST(GageCtrl, ABoundGaugeShowsItsRecordEachFrame) {
    PopupTestScene world{0.1f};
    GageCtrl* gage = MakeGage(world);
    float meter = 0.25f;
    // The lambda holds meter by reference, so later changes to it reach the gauge without another
    // call. The variable has to live as long as frames run.
    gage->ShowRateOf([&meter] { return meter; });
    world.host.Step(1);
    EXPECT_FLOAT_EQ(gage->GetGageRate(), 0.25f);
    EXPECT_FLOAT_EQ(gage->slider->value(), 0.25f);
    // What the gauge is told lasts only until the next frame: the record wins.
    gage->AddGageRate(0.5f);
    meter = 0.6f;
    world.host.Step(1);
    EXPECT_FLOAT_EQ(gage->GetGageRate(), 0.6f);
    EXPECT_FLOAT_EQ(gage->slider->value(), 0.6f);
}

TEST(FuwaFuwaShun, PulsesThenVanishesAndGoesHome) {
    PopupTestScene world{0.05f};
    engine::GameObject* hint = engine::ui::Node(world.canvas, "Hint").Size(100, 40).Pos(120, 80).Image();
    // Taken before the pulse starts, as the effect may move the object and the last check needs
    // the resting place.
    const glm::vec3 home = hint->transform()->localPosition();
    hint->AddComponent<FuwaFuwaShun>()->StartFuwafuwa();
    world.host.StepSeconds(0.45f);
    EXPECT_GT(hint->transform()->localScale().x, 1.05f);
    world.host.StepSeconds(2.7f);
    EXPECT_NEAR(hint->transform()->localScale().x, 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(hint->transform()->localPosition(), home), 0.0f, 1e-3f);
}

TEST(CustomButtonEx, LongPressRunsTheActionOnce) {
    PopupTestScene world{0.1f};
    auto* btn = world.host.scene().CreateGameObject("Dev")->AddComponent<CustomButtonEx>();
    int longTaps = 0;
    btn->SetLongTapEvent([&] { ++longTaps; }, 1.0f);
    btn->OnButtonDown();
    // Held for three times the 1 s threshold, so an action that repeated would be counted more
    // than once. No release is sent: m_isDown is cleared by the long press itself.
    world.host.StepSeconds(3.0f);
    EXPECT_EQ(longTaps, 1);
    EXPECT_FALSE(btn->m_isDown);
}

} // namespace
