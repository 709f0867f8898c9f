// Each attack's timeline: when the "ENEMY_WEAPON" collider opens and closes, with and without a
// paused stretch in the middle; attacks never overlap; a hit ends the running attack at once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/tween/Tweens.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using T = EnemyAI::TYPE_ENEMY;

// Starts single attacks on a beast and follows its weapon collider frame by frame. A case names
// the attack, the kind of beast that performs it and when the collider should open and close, in
// seconds from the start. RunAttack steps the world, pausing it on the way if asked, and returns
// the times it saw as a Window. The parameterised tests run each case with and without a pause;
// the others start attacks directly to check movement, invincibility and interruption.
struct AttackCase {
    const char* name;
    T kind;
    std::function<void(EnemyAI&)> start;
    float open;
    float close;
};

// Holds the first opening and the first closing after it. A time stays empty if the event was
// never seen, so check it before reading it.
struct Window {
    std::optional<float> open;
    std::optional<float> close;
};

// Steps the attack for _seconds from its start; a pause of _pauseFor seconds begins at _pauseAt.
Window RunAttack(MainSceneWorld& _w, EnemyAI& _ai, const AttackCase& _c, float _seconds, float _pauseAt,
                 float _pauseFor) {
    Window win;
    const float t0 = _w.Now();
    _c.start(_ai);
    // With no pause wanted, resumed starts out true, which shuts off both branches below.
    bool paused = false, resumed = _pauseFor <= 0.0f;
    while (_w.Now() - t0 < _seconds) {
        // The clock keeps counting during the pause, which is how the loop reaches the moment to
        // resume. Reported times therefore include the paused stretch.
        const float t = _w.Now() - t0;
        // The time is a sum of float steps and can fall just short of the mark. Without the small
        // allowance the pause could begin a frame late.
        if (!paused && !resumed && t >= _pauseAt - 1e-4f) {
            _w.hub->Pause();
            paused = true;
        } else if (paused && !resumed && t >= _pauseAt + _pauseFor - 1e-4f) {
            _w.hub->Resume();
            resumed = true;
        }
        // Read before the step, so the first sample shows the collider as the start call left it.
        // The dive, expected open at 0.0, depends on this.
        const bool open = MainSceneWorld::Open(&_ai);
        if (open && !win.open) win.open = t;
        if (!open && win.open && !win.close) win.close = t;
        _w.host.Step();
    }
    return win;
}

class AttackTimeline : public ::testing::TestWithParam<AttackCase> {};

// Frames are 0.05 s; a step seen at the frame after it happened is within one frame.
constexpr float kFrame = 0.051f;

TEST_P(AttackTimeline, WindowOpensAndClosesOnTime) {
    const AttackCase& c = GetParam();
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* ai = w.SpawnStill(c.kind, glm::vec3(0.0f, 0.0f, 30.0f));
    // The extra half second lets the loop run past the expected close and so see it.
    const Window win = RunAttack(w, *ai, c, c.close + 0.5f, 0.0f, 0.0f);
    ASSERT_TRUE(win.open.has_value());
    ASSERT_TRUE(win.close.has_value());
    EXPECT_NEAR(*win.open, c.open, kFrame);
    EXPECT_NEAR(*win.close, c.close, kFrame);
}

TEST_P(AttackTimeline, APauseHoldsTheWholeTimeline) {
    const AttackCase& c = GetParam();
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* ai = w.SpawnStill(c.kind, glm::vec3(0.0f, 0.0f, 30.0f));
    // The pause starts inside the window when it opens at once, else before it opens.
    const float pauseAt = c.open > 0.15f ? c.open * 0.5f : (c.open + c.close) * 0.5f;
    constexpr float kPause = 1.0f;
    const Window win = RunAttack(w, *ai, c, c.close + kPause + 0.5f, pauseAt, kPause);
    ASSERT_TRUE(win.open.has_value());
    ASSERT_TRUE(win.close.has_value());
    // An attack paused before its window opens late as well. The lunge, open at 0.3, is paused at
    // 0.15 and should open at 1.3 and close at 1.55. The dive, open from 0.0, is paused at 0.35,
    // so only its close moves, from 0.7 to 1.7.
    const float shiftOpen = c.open > pauseAt ? kPause : 0.0f;
    // Twice the tolerance, because the pause too takes effect on a frame: for the triangle it is
    // due at 0.275 and begins at 0.3.
    EXPECT_NEAR(*win.open, c.open + shiftOpen, 2 * kFrame);
    EXPECT_NEAR(*win.close, c.close + kPause, 2 * kFrame) << "nothing of the attack runs while paused";
}

// Both numbers count from the start of the attack, so the cow's 0.4 and 0.3 become 0.4 and 0.7.
// The case names become part of the test names, so they must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Attacks, AttackTimeline,
    ::testing::Values(AttackCase{"lunge", T::WOLF, [](EnemyAI& _a) { _a.AIact_attack(); }, 0.3f, 0.55f},
                      // The cow's timings 0.4 and 0.3.
                      AttackCase{"no_motion", T::COW, [](EnemyAI& _a) { _a.AIact_attackNoMotion(); }, 0.4f, 0.7f},
                      // The bear's 0.3 and 0.6, with 0.2 s for the effect between.
                      AttackCase{"spin", T::BEAR, [](EnemyAI& _a) { _a.AIact_backAttack(); }, 0.3f, 1.1f},
                      AttackCase{"dive", T::ELEPHANT, [](EnemyAI& _a) { _a.AIact_diveAttack(); }, 0.0f, 0.7f},
                      AttackCase{"run", T::BOAR, [](EnemyAI& _a) { _a.AIact_runAttack(); }, 0.5f, 1.5f},
                      AttackCase{"triangle", T::BEAR2, [](EnemyAI& _a) { _a.AIact_triangleAttack(); }, 0.55f, 1.65f},
                      AttackCase{"fly", T::WOLF, [](EnemyAI& _a) { _a.AIact_flyAttack(); }, 0.45f, 1.25f}),
    [](const ::testing::TestParamInfo<AttackCase>& _info) { return std::string(_info.param.name); });

TEST(EnemyAttack, RunAttackDashesOnlyWhileItsWindowIsOpen) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* ai = w.SpawnStill(T::BOAR, glm::vec3(0.0f, 0.0f, 30.0f));
    ai->AIact_runAttack();
    w.host.StepSeconds(0.5f);
    const glm::vec3 dashStart = ai->transform()->position();
    // Ends at 1.55 s, one frame after the window's close at 1.5, so the distance covers the whole
    // dash.
    w.host.StepSeconds(1.05f);
    const glm::vec3 dashEnd = ai->transform()->position();
    EXPECT_FALSE(MainSceneWorld::Open(ai));
    EXPECT_GT(glm::length(glm::vec2(dashEnd.x - dashStart.x, dashEnd.z - dashStart.z)), 12.0f);
    w.host.StepSeconds(1.5f);
    const glm::vec3 after = ai->transform()->position();
    EXPECT_LT(glm::length(glm::vec2(after.x - dashEnd.x, after.z - dashEnd.z)), 0.05f) << "then it stands";
}

TEST(EnemyAttack, TriangleMakesTwoJumpsAndStaysInvincibleAfterTheShakes) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* ai = w.SpawnStill(T::BEAR2, glm::vec3(0.0f, 0.0f, 30.0f));
    const glm::vec3 start = ai->transform()->position();
    // Taken before the attack, since the jumps change both the beast's place and its direction to
    // the player.
    const float toPlayer = EnemyAI::FacingYaw(w.player->transform()->position() - start);
    ai->AIact_triangleAttack();
    w.host.StepSeconds(0.4f);
    EXPECT_FALSE(ai->GetCharaBase()->m_isMuteki);
    w.host.StepSeconds(0.2f);
    EXPECT_TRUE(ai->GetCharaBase()->m_isMuteki);
    // Now at 2.1 s: the collider closed at about 1.65, but invincibility begun at 0.45 lasts until
    // 2.25. The next check, at 2.4, is past that.
    w.host.StepSeconds(1.5f);
    EXPECT_TRUE(ai->GetCharaBase()->m_isMuteki) << "1.8 s from 0.45";
    w.host.StepSeconds(0.3f);
    EXPECT_FALSE(ai->GetCharaBase()->m_isMuteki);
    // Facing the player, a jump of 4 straight on, a turn of 60 degrees and a second jump of 4.
    const glm::vec3 end = ai->transform()->position();
    // Two moves of 4 with 60 degrees between them add up to the root of 16 + 16 + 16, about 6.93.
    EXPECT_NEAR(glm::length(glm::vec2(end.x - start.x, end.z - start.z)), 4.0f * std::sqrt(3.0f), 0.3f);
    // The remainder brings the difference into -180 to 180, so crossing the wrap does no harm:
    // -170 less 130 is -300, which becomes 60.
    const float turned = std::remainder(EnemyAI::FacingYaw(ai->transform()->forward()) - toPlayer, 360.0f);
    EXPECT_NEAR(turned, 60.0f, 1.0f);
}

TEST(EnemyAttack, ANewAttackEndsTheRunningOneFirst) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* ai = w.SpawnStill(T::BOAR, glm::vec3(0.0f, 0.0f, 30.0f));
    ai->AIact_runAttack();
    w.host.StepSeconds(0.7f);
    ASSERT_TRUE(MainSceneWorld::Open(ai)) << "in the dash";
    ai->AIact_attack();
    // No frame has run since the call, so the old attack must be ended inside AIact_attack itself.
    EXPECT_FALSE(MainSceneWorld::Open(ai)) << "the dash's window closes with it";
    const glm::vec3 at = ai->transform()->position();
    // Stops short of the lunge's opening at 0.3, so an open collider here could only be the
    // dash's. The next step reaches 0.4, inside the lunge's window of 0.3 to 0.55.
    w.host.StepSeconds(0.25f);
    EXPECT_LT(
        glm::length(glm::vec2(ai->transform()->position().x - at.x, ai->transform()->position().z - at.z)),
        0.5f)
        << "the dash's move is gone";
    EXPECT_FALSE(MainSceneWorld::Open(ai));
    w.host.StepSeconds(0.15f);
    EXPECT_TRUE(MainSceneWorld::Open(ai)) << "the lunge's own window";
    w.host.StepSeconds(3.0f);
    EXPECT_FALSE(MainSceneWorld::Open(ai)) << "and the dash's later steps never reopen it";
}

TEST(EnemyAttack, AHitDuringTheLungeEndsItAtOnce) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* ai = w.SpawnStill(T::WOLF, glm::vec3(0.0f, 0.0f, 30.0f));
    ai->AIact_attack();
    // The lunge is open from 0.3 to 0.55, so the hit lands inside its window.
    w.host.StepSeconds(0.35f);
    ASSERT_TRUE(MainSceneWorld::Open(ai));
    const glm::vec3 before = ai->transform()->position();
    ai->GetCharaBase()->Damaged(w.player, 1, nullptr, false, std::nullopt, false);
    // Checked before any step: the hit must close the collider and stop the sequence within the
    // call.
    EXPECT_FALSE(MainSceneWorld::Open(ai));
    EXPECT_FALSE(ai->m_enemyAtcSequence.IsActive());
    // Only the knock-back moves it now: away from the player, never back along the lunge.
    w.host.StepSeconds(0.6f);
    EXPECT_GT(ai->transform()->position().z, before.z - 0.05f);
}

TEST(EnemyAttack, WithoutAttackDressingTheAttacksRunWithoutEffectOrSound) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    // The crocodile's template has no attack dressing.
    EnemyAI* ai = w.SpawnStill(T::CROCDILE, glm::vec3(0.0f, 0.0f, 30.0f));
    // If this kind were ever given dressing, the test would no longer cover the bare case, so it
    // stops here.
    ASSERT_EQ(ai->m_enemySpecial.Get(), nullptr);
    for (auto start : {&EnemyAI::AIact_attack, &EnemyAI::AIact_diveAttack, &EnemyAI::AIact_runAttack,
                       &EnemyAI::AIact_backAttack, &EnemyAI::AIact_attackNoMotion}) {
        (ai->*start)();
        // Longer than any of these five attacks keeps its window, the run being the last to close
        // at 1.5 s. Each has thus ended before the next starts on the same beast.
        w.host.StepSeconds(3.6f);
        EXPECT_FALSE(MainSceneWorld::Open(ai));
    }
}

} // namespace
