// The floating stick on the real main scene during a run: the press that shows it, the rim, and the
// offset gone on release.
#include <gtest/gtest.h>

#include "MainSceneRun.h"
#include "game/characters/Joystick.h"

namespace {

// Lower left, away from every button of the in-game display.
constexpr glm::vec2 kPress{250.0f, 400.0f};

struct JoystickScenario : ::testing::Test {
    MainSceneRun run;
    Joystick* stick = nullptr;

    void SetUp() override {
        ASSERT_TRUE(run.StartRunAndAnswerTutorial());
        run.host.Step(2);
        engine::GameObject* obj = run.host.Find("Canvas/Joystick");
        ASSERT_TRUE(obj);
        stick = obj->GetComponent<Joystick>();
        ASSERT_TRUE(stick);
    }
    float Scale() const { return stick->transform()->localScale().x; }
};

TEST_F(JoystickScenario, OnlyAPressHeldForATenthOfASecondShowsTheStick) {
    struct Case {
        int heldFrames; // 0.05 s each
        bool shown;
    };
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{4, true}, Case{10, true}}) {
        SCOPED_TRACE(c.heldFrames);
        run.host.TouchDown(kPress);
        float maxScale = 0.0f;
        for (int i = 0; i < c.heldFrames; ++i) {
            run.host.Step();
            maxScale = std::max(maxScale, Scale());
        }
        run.host.TouchUp();
        run.host.Step();
        EXPECT_EQ(maxScale > 0.0f, c.shown);
        EXPECT_EQ(Scale(), 0.0f);
        EXPECT_EQ(stick->Position(), glm::vec2(0.0f));
        run.host.Step(4);
    }
}

TEST_F(JoystickScenario, TheStickSitsUnderTheFingerAndTheKnobStopsAtTheRim) {
    struct Case {
        glm::vec2 drag; // pixels, one canvas unit each on the reference screen
        glm::vec2 offset;
    };
    for (const Case& c : {Case{{40, 30}, {40, 30}}, Case{{300, 0}, {100, 0}}, Case{{-90, -120}, {-60, -80}}}) {
        SCOPED_TRACE(testing::Message() << c.drag.x << "," << c.drag.y);
        run.host.TouchDown(kPress);
        run.host.Step();
        run.host.TouchMove(kPress + c.drag * 0.5f);
        run.host.Step();
        run.host.TouchMove(kPress + c.drag);
        run.host.Step(3);
        EXPECT_EQ(Scale(), 1.0f);
        glm::vec2 onScreen(0.0f);
        ASSERT_TRUE(run.host.ScreenCenterOf("Canvas/Joystick", onScreen));
        EXPECT_NEAR(glm::distance(onScreen, kPress), 0.0f, 1.0f) << "the base under the press";
        EXPECT_NEAR(stick->Position().x, c.offset.x, 1e-3f);
        EXPECT_NEAR(stick->Position().y, c.offset.y, 1e-3f);
        run.host.TouchUp();
        run.host.Step();
        EXPECT_EQ(stick->Position(), glm::vec2(0.0f));
    }
}

TEST_F(JoystickScenario, ABlockingBackgroundOverTheGameTakesThePressAway) {
    run.hub->GetBlockBG(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_1000)->SetActive(true);
    run.host.Step();
    run.host.TouchDown(kPress);
    run.host.Step(4);
    EXPECT_FALSE(stick->IsShowTouch());
    run.host.TouchUp();
    run.host.Step();
}

} // namespace
