// The one-second tick, the day clock and its events, the fractional day count and the score text.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/tween/Tweens.h"
#include "game/core/ui/FlgManager.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using NOW_SCENE = GameCommonManager::NOW_SCENE;

struct TickCase {
    // Becomes the gtest case name through the generator lambda, so it has to be unique within the
    // suite and use only letters, digits and underscores.
    const char* name;
    // Lengths in seconds, fed to the host one frame at a time, so how the time is split matters as
    // well as its sum.
    std::vector<float> frames;
    float score;
    uint32_t clock;
};

class HubTickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(HubTickTest, FramesGiveTicks) {
    const TickCase& c = GetParam();
    MainSceneWorld w;
    w.StartRunAt(0);
    for (float dt : c.frames)
        w.host.Frame(dt);
    EXPECT_FLOAT_EQ(w.hub->m_score, c.score);
    EXPECT_EQ(w.hub->m_passTime, c.clock);
}

// A frame gives at most one tick, and the tick discards whatever is left over. After 1.7 the spare
// 0.7 is lost, so a further 0.5 adds nothing; if it were carried over, 1.2 would tick again. Each
// tick is worth 10 points and one step of the clock.
INSTANTIATE_TEST_SUITE_P(Frames, HubTickTest,
                         ::testing::Values(TickCase{"long_frame_one_tick", {1.7f}, 10.0f, 1},
                                           TickCase{"remainder_dropped", {1.7f, 0.5f}, 10.0f, 1},
                                           TickCase{"two_halves", {0.5f, 0.5f}, 10.0f, 1},
                                           TickCase{"just_short", {0.5f, 0.49f}, 0.0f, 0},
                                           TickCase{"three_seconds", {1.0f, 1.0f, 1.0f}, 30.0f, 3},
                                           TickCase{"huge_frame", {5.0f}, 10.0f, 1}),
                         [](const auto& _info) { return std::string(_info.param.name); });

TEST(HubTick, NoTickWhilePausedOrWithoutARun) {
    MainSceneWorld w;
    w.StartRunAt(0);
    w.hub->Pause();
    // 1.5 s is more than a tick needs, so a score still at zero shows that the pause held it back.
    w.host.Frame(1.5f);
    EXPECT_FLOAT_EQ(w.hub->m_score, 0.0f);
    w.hub->Resume();
    // The pause is lifted first, which leaves the game-over flag as the only thing that can stop
    // the second long frame.
    w.hub->m_isGameOver = true;
    w.host.Frame(1.5f);
    EXPECT_FLOAT_EQ(w.hub->m_score, 0.0f);
    EXPECT_EQ(w.hub->m_passTime, 0u);
}

// The first tick moves the clock from 100 to 101 and the next two leave it there, yet all three
// score: 3 x 10 = 30.
TEST(HubTick, ClockStopsAt101WhileTheScoreGoesOn) {
    MainSceneWorld w;
    w.StartRunAt(100);
    // Night falls on the tick from 99 to 100, which this run starts after, so the flag is set by
    // hand to match.
    w.hub->m_isNight = true;
    for (int i = 0; i < 3; ++i)
        w.host.Frame(1.0f);
    EXPECT_EQ(w.hub->m_passTime, 101u);
    EXPECT_FLOAT_EQ(w.hub->m_score, 30.0f);
    EXPECT_FLOAT_EQ(w.gauge->circleImage->fillAmount(), 1.0f) << "the ring stays full";
}

TEST(HubTick, DeathInATickFrameStillScoresThatTick) {
    MainSceneWorld w;
    w.StartRunAt(10);
    // 0.95 + 0.1 passes one second, so the tick falls due in the very frame that notices the
    // death.
    w.hub->m_oneTimeCnt = 0.95f;
    w.body->m_isDeath = true;
    w.host.Frame(0.1f);
    EXPECT_TRUE(w.hub->IsGameOver());
    EXPECT_FLOAT_EQ(w.hub->m_score, 10.0f);
    EXPECT_EQ(w.hub->m_passTime, 11u);
    w.host.Frame(1.0f);
    EXPECT_FLOAT_EQ(w.hub->m_score, 10.0f) << "no ticks after the death";
}

struct ClockEventCase {
    const char* name;
    uint32_t before;
    NOW_SCENE scene;
    // The test presets the index to -1, so an expected -1 means the tick left the light alone.
    int light;        // index of the light change, -1 none
    int slot;         // notice slot, -1 none
    const char* text; // the notice's text
    bool night;
};

class HubClockEventTest : public ::testing::TestWithParam<ClockEventCase> {};

TEST_P(HubClockEventTest, EventOfTheSecond) {
    const ClockEventCase& c = GetParam();
    MainSceneWorld w;
    w.StartRunAt(c.before, c.scene);
    w.sky->m_nowLightIdx = -1;
    w.host.Frame(1.0f);
    // The clock has already moved on when the events are checked: 69 gives 70, while 101 stays at
    // 101 instead of reaching 102.
    ASSERT_EQ(w.hub->m_passTime, std::min(c.before + 1, 101u));
    EXPECT_EQ(w.sky->m_nowLightIdx, c.light);
    EXPECT_EQ(w.hub->m_isNight, c.night);
    // Both slots are looked at in every case, so a notice that lands in the wrong one fails too.
    for (int slot : {1, 3}) {
        Popup* notice = w.NoticeAt(slot);
        if (slot != c.slot) {
            EXPECT_FALSE(notice) << "slot " << slot;
            continue;
        }
        ASSERT_TRUE(notice) << "slot " << slot;
        EXPECT_EQ(notice->m_text->text, c.text);
        EXPECT_EQ(notice->gameObject()->name, "GeneralPopup_noBtn_Red");
    }
}

// Evening comes on reaching 70 and night on reaching 100. The boss scene drops only the evening
// notice; its light change and the whole night event still happen. The stopped clock expects no
// night even at 101, because the flag comes from the tick that reaches 100 and not from the
// clock's value.
INSTANTIATE_TEST_SUITE_P(
    Clock, HubClockEventTest,
    ::testing::Values(
        ClockEventCase{"evening", 69, NOW_SCENE::GAME, 1, 1, "夜になりそうだ。家に帰ろう", false},
        ClockEventCase{"evening_boss_no_notice", 69, NOW_SCENE::BOSS, 1, -1, "", false},
        ClockEventCase{"night", 99, NOW_SCENE::GAME, 2, 3, "夜になると、ずっと疲れ状態になります", true},
        ClockEventCase{"night_boss", 99, NOW_SCENE::BOSS, 2, 3, "夜になると、ずっと疲れ状態になります", true},
        ClockEventCase{"quiet_second", 50, NOW_SCENE::GAME, -1, -1, "", false},
        ClockEventCase{"stopped_clock", 101, NOW_SCENE::GAME, -1, -1, "", false}),
    [](const auto& _info) { return std::string(_info.param.name); });

struct NoticeTimeCase {
    const char* name;
    int clock;   // the clock before one tick, or -1 for the crafting hint of the run start
    float delay; // seconds from the trigger until the notice appears
    int slot;
    float holds; // seconds the notice keeps its slot
    const char* window;
};

class HubNoticeTimeTest : public ::testing::TestWithParam<NoticeTimeCase> {};

TEST_P(HubNoticeTimeTest, ShowsInItsSlotForItsTime) {
    const NoticeTimeCase& c = GetParam();
    MainSceneWorld w;
    // The hint case starts at 10, a clock value away from the evening and night events; casting
    // its -1 to unsigned would give a huge clock instead.
    w.StartRunAt(c.clock < 0 ? 10u : static_cast<uint32_t>(c.clock));
    if (c.clock < 0)
        w.hub->StartTutorial();
    else
        w.TickOnce();
    // For the hint's 3 s delay this looks at 2.8 s and again at 3.1 s. With no delay the notice
    // must be there straight after the tick.
    if (c.delay > 0.0f) {
        w.host.StepSeconds(c.delay - 0.2f);
        EXPECT_FALSE(w.NoticeAt(c.slot)) << "not before " << c.delay << " s";
        w.host.StepSeconds(0.3f);
    }
    Popup* notice = w.NoticeAt(c.slot);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->gameObject()->name, c.window);
    EXPECT_EQ(notice->m_posID(), c.slot);
    // Brackets the end of the stay: a 3 s notice is still there after 2.6 s and gone after 3.2 s.
    // A delayed one has already been up for about 0.1 s, which fits inside the margins.
    w.host.StepSeconds(c.holds - 0.4f);
    EXPECT_TRUE(w.NoticeAt(c.slot));
    w.host.StepSeconds(0.6f);
    EXPECT_FALSE(w.NoticeAt(c.slot)) << "the slot is free after " << c.holds << " s";
}

INSTANTIATE_TEST_SUITE_P(
    Notices, HubNoticeTimeTest,
    ::testing::Values(NoticeTimeCase{"evening", 69, 0.0f, 1, 3.0f, "GeneralPopup_noBtn_Red"},
                      NoticeTimeCase{"night", 99, 0.0f, 3, 5.0f, "GeneralPopup_noBtn_Red"},
                      NoticeTimeCase{"crafting_hint", -1, 3.0f, 1, 10.0f, "GeneralPopup_noBtn"}),
    [](const auto& _info) { return std::string(_info.param.name); });

// The tick to 73 starts the wait; the pause and the window must both arrive between 1.2 and 1.5 s
// after it.
TEST(HubClock, GoHomeTutorialPausesOnceAfterAMoment) {
    MainSceneWorld w;
    w.StartRunAt(72);
    w.TickOnce();
    w.host.StepSeconds(1.2f);
    EXPECT_FALSE(w.hub->IsGamePause());
    EXPECT_FALSE(w.CanvasChild("Tutorial_go_home"));
    w.host.StepSeconds(0.3f);
    EXPECT_TRUE(w.hub->IsGamePause());
    engine::GameObject* tut = w.CanvasChild("Tutorial_go_home");
    ASSERT_TRUE(tut);
    EXPECT_NEAR(tut->transform()->localPosition().y, 30.0f, 1e-4f);
    EXPECT_TRUE(w.hub->m_blockBGs[1]->activeSelf()) << "the tutorial dims with BLOCK_BG_2000";
    w.host.StepSeconds(0.5f);
    tut->GetComponent<Popup>()->m_button_cancel->Press();
    EXPECT_FALSE(w.hub->IsGamePause());

    // The flag is used up: the next evening of this launch shows nothing.
    w.StartRunAt(72);
    w.TickOnce();
    // Longer than the 1.5 s in which the first one appeared, so a second tutorial would have shown
    // by now.
    w.host.StepSeconds(2.0f);
    EXPECT_FALSE(w.hub->IsGamePause());
}

TEST(HubClock, GoHomeFlagIsSpentInTheBossFight) {
    MainSceneWorld w;
    w.StartRunAt(72, NOW_SCENE::BOSS);
    w.TickOnce();
    w.host.StepSeconds(2.0f);
    EXPECT_FALSE(w.hub->IsGamePause());
    EXPECT_FALSE(w.CanvasChild("Tutorial_go_home"));
    EXPECT_FALSE(FlgManager::InputFlg("Prefab/UI/Tutorial_go_home")) << "consumed at 73 in BOSS";

    // The same world is used again, so what the boss run spent is still spent when the clock
    // passes 73 in the normal scene.
    w.StartRunAt(72, NOW_SCENE::GAME);
    w.TickOnce();
    w.host.StepSeconds(2.0f);
    EXPECT_FALSE(w.CanvasChild("Tutorial_go_home")) << "not shown later in the same launch";
}

// The fraction is the clock over 100, capped at one whole day: day 3 at 50 gives 3.5, and day 1 at
// 101 gives 2.0, not 2.01.
TEST(HubState, PassDayF) {
    struct Row {
        int day;
        uint32_t clock;
        float expected;
    };
    MainSceneWorld w;
    for (const Row& r : {Row{1, 0, 1.0f}, Row{1, 101, 2.0f}, Row{3, 50, 3.5f}, Row{3, 100, 4.0f},
                         Row{3, 101, 4.0f}, Row{2, 99, 2.99f}}) {
        w.hub->m_passDay = r.day;
        w.hub->m_passTime = r.clock;
        EXPECT_FLOAT_EQ(w.hub->m_passDayF(), r.expected) << "day " << r.day << " clock " << r.clock;
    }
}

// Ties go to the even neighbour: 2.5 shows 2 and 3.5 shows 4, where rounding halves away from zero
// would show 3 for the first. The rows build on each other, so reordering or removing one changes
// every later total.
TEST(HubState, AddScoreShowsHalvesToEven) {
    struct Row {
        float add;
        float total;
        const char* shown;
    };
    MainSceneWorld w;
    w.hub->m_score = 0.0f;
    // Each row adds to the running score.
    for (const Row& r :
         {Row{2.5f, 2.5f, "2"}, Row{1.0f, 3.5f, "4"}, Row{0.2f, 3.7f, "4"}, Row{-3.2f, 0.5f, "0"},
          Row{1.0f, 1.5f, "2"}, Row{10.0f, 11.5f, "12"}, Row{-13.0f, -1.5f, "-2"}}) {
        w.hub->AddScore(r.add);
        // The tolerance covers the number only. The text needs the tie itself: a total slightly
        // above 0.5 would show 1 instead of 0.
        EXPECT_NEAR(w.hub->m_score, r.total, 1e-5f);
        EXPECT_EQ(w.hub->m_text_score->text, r.shown) << "score " << r.total;
    }
}

} // namespace
