// The button panel of the main scene: the frame-rate toggle and
// the make-meat poll.
#include <gtest/gtest.h>

#include <limits>

#include "engine/app/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "game/items/PitfallsManager.h"
#include "game/screens/ButtonManager.h"
#include "unit/hub/MainSceneWorld.h"

namespace {

// Runs the main scene frame by frame and checks two parts of its button panel: the frame-rate
// toggle, and the make-meat button that a half-second poll shows or hides. The fixture builds the
// world and steps it once before each test. Tests then tap buttons by path, move the player or
// push pits straight into the pit manager's list, and step the host until a poll is due. Frames
// last 0.1 s, so five of them make up one poll interval.
const std::string kButtons = "Canvas/GameUI/Buttons/";

// The frame rate as something before the scene left it; the panel's creation sets its own.
struct FrameRateKept {
    // 99 is neither of the panel's two rates, so a 30 seen later must have been set while the
    // scene was created.
    FrameRateKept() : was(engine::Application::targetFrameRate) { engine::Application::targetFrameRate = 99; }
    ~FrameRateKept() { engine::Application::targetFrameRate = was; }
    FrameRateKept(const FrameRateKept&) = delete;
    FrameRateKept& operator=(const FrameRateKept&) = delete;
    int was;
};

class ButtonPanel : public ::testing::Test {
protected:
    ButtonPanel() { w.host.Step(); }

    engine::GameObject* Button(const std::string& _name) const { return w.host.Find(kButtons + _name); }
    // A sprung pit at that offset from the player.
    void PitAt(const glm::vec3& _offset) {
        engine::GameObject* hole = w.host.scene().CreateGameObject("Pit");
        hole->transform()->SetPosition(w.hub->Player->transform()->position() + _offset);
        // Goes directly into the list with no enemies inside, which skips whatever placing a pit
        // in play involves.
        pits->m_pitFallInfoList.push_back({.hollObj = hole, .inHollEnemiesList = {}});
    }

    // Member order matters here: the rate must be set to 99 before the world is built and put back
    // after it is destroyed. The two pointers below are read out of the world, so they must follow
    // it.
    FrameRateKept m_rate;
    MainSceneWorld w;
    PitfallsManager* pits = w.hub->m_pitfallsManager.Get();
    ButtonManager* panel = w.hub->GetButtonManager();
};

TEST_F(ButtonPanel, TheFrameRateStartsAtTheEditorValueAndTheToggleGoesToSixtyFirst) {
    EXPECT_EQ(engine::Application::targetFrameRate, 30) << "set on creation";
    auto* label = Button("FpsButton/Text")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(label->text, "30fps");

    // An editor value that is neither rate counts as the low one.
    panel->m_FPS = 45;
    // 45 counts as 30, so the first tap gives 60; after that the taps alternate.
    const int expected[] = {60, 30, 60};
    for (int rate : expected) {
        ASSERT_TRUE(w.host.Tap(kButtons + "FpsButton"));
        EXPECT_EQ(panel->m_FPS, rate);
        EXPECT_EQ(engine::Application::targetFrameRate, rate);
        EXPECT_EQ(label->text, std::to_string(rate) + "fps");
    }
}

TEST_F(ButtonPanel, MakeMeatPopsOnTheHalfSecondPollAndGoesWithinPointSevenOfLeaving) {
    w.StartRunAt(10);
    engine::GameObject* meat = Button("CreateMeetsButton");
    // Frames of 0.1 s from a fresh accumulator.
    panel->m_cntTime = 0.0f;
    PitAt({1.0f, 0.0f, 1.0f});
    // Four frames bring the accumulator to 0.4 s, short of the poll; the fifth reaches 0.5 s.
    w.host.Step(4);
    EXPECT_FALSE(meat->activeSelf()) << "nothing before the poll";
    w.host.Step();
    EXPECT_TRUE(meat->activeSelf()) << "at the poll";

    // Away from the pit: hidden within the next poll and its 0.2 s shrink.
    w.hub->Player->transform()->SetPosition(w.hub->Player->transform()->position() + glm::vec3(5, 0, 0));
    int frames = 0;
    // The cap of 20 frames makes a button that never hides fail the test instead of looping
    // forever.
    while (meat->activeSelf() && frames < 20) {
        w.host.Step();
        ++frames;
    }
    EXPECT_FALSE(meat->activeSelf());
    // At most 0.5 s to the next poll plus the 0.2 s shrink is 0.7 s, or 7 frames.
    EXPECT_LE(frames, 7);
    EXPECT_GE(frames, 3) << "not before the next poll";
    // Back: it pops again only on a poll, not at once.
    w.hub->Player->transform()->SetPosition(w.hub->Player->transform()->position() - glm::vec3(5, 0, 0));
    w.host.Step();
    EXPECT_FALSE(meat->activeSelf());
    w.host.Step(5);
    EXPECT_TRUE(meat->activeSelf());
    EXPECT_NEAR(meat->transform()->localScale().x, 1.0f, 1e-3f) << "at its rest size after the pop";
}

TEST_F(ButtonPanel, MakeMeatPollByState) {
    struct Case {
        const char* name;
        glm::vec3 pit;
        bool paused;
        bool gameOver;
        bool shown;
    };
    // The limit is on the squared distance: 2² = 4 is near, while 2² + 1² = 5 is not.
    const Case cases[] = {
        {.name = "near a pit", .pit = {2, 0, 0}, .paused = false, .gameOver = false, .shown = true},
        {.name = "squared 5 is not near",
         .pit = {2, 0, 1},
         .paused = false,
         .gameOver = false,
         .shown = false},
        {.name = "polled while paused", .pit = {1, 0, 0}, .paused = true, .gameOver = false, .shown = true},
        {.name = "no poll once the run is over",
         .pit = {1, 0, 0},
         .paused = false,
         .gameOver = true,
         .shown = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one scene, so the previous pit and a button still showing are cleared
        // first.
        pits->m_pitFallInfoList.clear();
        Button("CreateMeetsButton")->SetActive(false);
        w.StartRunAt(10);
        if (c.paused) w.hub->Pause();
        w.hub->m_isGameOver = c.gameOver;
        PitAt(c.pit);
        // 0.6 s is longer than the poll interval, so a poll falls due whatever the accumulator
        // kept from the case before.
        w.host.Step(6);
        EXPECT_EQ(Button("CreateMeetsButton")->activeSelf(), c.shown);
        w.hub->Resume();
    }
}

TEST_F(ButtonPanel, ThePitQueryTakesTheNearestLivePit) {
    // Starts at 0 so that the float maximum below must have been written by the query. With no pit
    // the distance reads as endlessly far, and a "near" comparison fails without a null check.
    float sqr = 0.0f;
    EXPECT_EQ(pits->SearchNearPitfalls(sqr), nullptr);
    EXPECT_EQ(sqr, std::numeric_limits<float>::max());
    // Squared distances are 9, 4 and 1. The closest pit is then destroyed, which leaves the second
    // entry with 4.
    PitAt({3, 0, 0});
    PitAt({0, 0, 2});
    PitAt({1, 0, 0});
    engine::Destroy(pits->m_pitFallInfoList[2].hollObj.Get());
    w.host.Step();
    const PitfallsManager::PitFallInfo* nearest = pits->SearchNearPitfalls(sqr);
    ASSERT_NE(nearest, nullptr);
    // Compares addresses: the query returns the list's own entry, not a copy.
    EXPECT_EQ(nearest, &pits->m_pitFallInfoList[1]) << "the destroyed pit is skipped";
    EXPECT_FLOAT_EQ(sqr, 4.0f);
}

} // namespace
