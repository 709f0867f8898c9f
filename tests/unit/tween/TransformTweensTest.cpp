/*
 * Drives transform tweens through whole frames and compares the resulting position, rotation,
 * scale or rect values with hand-worked ones. A test makes a tween on the fixture's object, steps
 * the clock to a chosen moment, checks the value there, then steps to the end and checks the
 * landing. The ease is linear here unless a test sets it, so half the time means half the way.
 * Several tests go on from where the previous tween left the object, so the order of their blocks
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "TweenFixture.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace {

struct TransformTweensTest : TweenFixture {
    Transform* t = nullptr;
    void SetUp() override {
        // The base SetUp sets the default ease to OutQuad, so it has to run before Linear is
        // chosen.
        TweenFixture::SetUp();
        Tweens::defaultEase = Ease::Linear;
        t = scene->CreateGameObject("obj")->transform();
    }
};

void ExpectVec(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTweensTest, MovesWorldAndLocalAndSingleAxes) {
    auto* parent = scene->CreateGameObject("parent")->transform();
    parent->SetPosition({10, 0, 0});
    t->SetParent(parent, false);
    // The object starts at world x 10, its parent's place, so halfway to 20 is 15. At the end
    // world x 20 is local x 10.
    DOMove(t, {20, 4, 0}, 1.0f);
    Frame(0.5f);
    ExpectVec(t->position(), {15, 2, 0});
    Frame(0.5f);
    ExpectVec(t->localPosition(), {10, 4, 0});
    // Relative: local y goes from 4 to 4 + 1 = 5. Both tweens run at once on one transform, so
    // neither may write back the axis the other one moves.
    DOLocalMoveY(t, 1.0f, 1.0f).SetRelative();
    DOMoveZ(t, 8.0f, 1.0f);
    Frame(1.0f);
    ExpectVec(t->localPosition(), {10, 5, 8});
    EXPECT_TRUE(Tweens::IsTweening(t) == false);
}

TEST_F(TransformTweensTest, RelativeMoveAlongForward) {
    t->SetEulerAngles({0, 90, 0}); // faces +X
    DOMove(t, t->forward() * 30.0f, 1.0f).SetRelative();
    Frame(1.0f);
    ExpectVec(t->position(), {30, 0, 0}, 1e-3f);
}

TEST_F(TransformTweensTest, JumpRisesByThePowerAndLandsOnTheEnd) {
    // With one hop the top comes at half time: x is 5 and y is the full power of 4.
    Sequence jump = DOJump(t, {10, 0, 0}, 4.0f, 1, 1.0f).SetEase(Ease::Linear);
    Frame(0.5f);
    ExpectVec(t->position(), {5, 4, 0});
    Frame(0.5f);
    ExpectVec(t->position(), {10, 0, 0});
    EXPECT_FALSE(jump.IsActive());

    t->SetPosition({0, 0, 0});
    DOJump(t, {0, 2, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear).SetRelative();
    Frame(0.25f); // top of the first of two hops, a quarter of the way up
    // The base line has risen a quarter of 2, which is 0.5, and the hop adds its power of 1. At
    // 0.5 s the first hop has landed, leaving the base line alone at 1.
    ExpectVec(t->position(), {0, 1.5f, 0});
    Frame(0.25f);
    ExpectVec(t->position(), {0, 1, 0});
    EXPECT_TRUE(Tweens::IsTweening(t));
    Frame(0.5f);
    ExpectVec(t->position(), {0, 2, 0});
}

TEST_F(TransformTweensTest, RotateModes) {
    t->SetEulerAngles({0, 350, 0});
    DORotate(t, {0, 10, 0}, 1.0f); // Fast: 20 degrees through 0
    Frame(0.5f);
    EXPECT_NEAR(t->eulerAngles().y, 0.0f, 1e-2f);
    Frame(0.5f);
    EXPECT_NEAR(t->eulerAngles().y, 10.0f, 1e-2f);

    DORotate(t, {0, 370, 0}, 1.0f, RotateMode::FastBeyond360); // 360 degrees, the long way round
    // A quarter of the way from 10 to 370 is 90 degrees, so the angle reads 100.
    Frame(0.25f);
    EXPECT_NEAR(t->eulerAngles().y, 100.0f, 1e-2f);
    Frame(0.75f);

    // Relative half turns without end: the spin keeps adding up.
    Tween spin = DOLocalRotate(t, {0, 180, 0}, 0.1f, RotateMode::FastBeyond360)
                     .SetRelative()
                     .SetLoops(-1, LoopType::Incremental);
    // One frame crosses a loop boundary: 0.15 s is one and a half loops of 180 degrees, so 270 on
    // top of the starting 10.
    Frame(0.15f);
    EXPECT_NEAR(t->localEulerAngles().y, 10.0f + 270.0f, 1e-2f);
    // The spin has no end of its own and would keep writing the rotation during the checks below.
    Tweens::KillByTarget(t);
    EXPECT_FALSE(spin.IsActive());

    // A relative full turn in Fast mode turns once round.
    t->SetLocalEulerAngles({0, 0, 0});
    DOLocalRotate(t, {0, 360, 0}, 1.0f).SetRelative();
    Frame(0.5f);
    EXPECT_NEAR(t->localEulerAngles().y, 180.0f, 1e-2f);
    Frame(0.5f);

    t->SetLocalEulerAngles({0, 90, 0});
    // The turn is about the object's own X axis, so forward tips from +X to straight down. About
    // the world X axis it would stay at +X.
    DOLocalRotate(t, {90, 0, 0}, 1.0f, RotateMode::LocalAxisAdd);
    Frame(1.0f);
    ExpectVec(t->forward(), {0, -1, 0}, 1e-3f);
}

TEST_F(TransformTweensTest, QuaternionAndLookAt) {
    DORotateQuaternion(t, Transform::EulerToQuat({0, 90, 0}), 1.0f);
    Frame(0.5f);
    EXPECT_NEAR(t->eulerAngles().y, 45.0f, 1e-2f);
    Frame(0.5f);
    t->SetPosition({0, 0, 0});
    DOLookAt(t, {0, 0, -5}, 1.0f);
    Frame(1.0f);
    ExpectVec(t->forward(), {0, 0, -1}, 1e-3f);
}

TEST_F(TransformTweensTest, ScaleUniformAndPerAxis) {
    DOScale(t, 3.0f, 1.0f);
    Frame(0.5f);
    ExpectVec(t->localScale(), {2, 2, 2});
    Frame(0.5f);
    DOScaleX(t, 1.0f, 1.0f);
    // From makes 5 the start and the current 3 the end. It jumps at once, so y reads 5 before a
    // frame has run, while x has not moved yet.
    DOScaleY(t, 5.0f, 1.0f).From();
    ExpectVec(t->localScale(), {3, 5, 3});
    Frame(1.0f);
    ExpectVec(t->localScale(), {1, 3, 3});
}

TEST_F(TransformTweensTest, ShakeStaysWithinStrengthAndEndsWhereItBegan) {
    // A fixed seed makes the random shake the same on each run.
    Random::Seed(7);
    t->SetLocalPosition({1, 2, 3});
    DOShakePosition(t, 1.0f, glm::vec3(0.5f, 0.5f, 0.0f), 20, 90.0f, true);
    bool moved = false;
    // 19 frames of 0.05 s stop just short of the 1 s duration, so the offsets are checked while
    // the shake still runs. The 20th frame below ends it.
    for (int i = 0; i < 19; ++i) {
        Frame(0.05f);
        const glm::vec3 d = t->localPosition() - glm::vec3(1, 2, 3);
        EXPECT_LE(std::abs(d.x), 0.5001f);
        EXPECT_LE(std::abs(d.y), 0.5001f);
        EXPECT_EQ(d.z, 0.0f) << "a zero strength axis stays still";
        // Without this, a shake that did nothing would pass the limits above.
        moved = moved || glm::length(d) > 0.1f;
    }
    EXPECT_TRUE(moved);
    Frame(0.05f);
    ExpectVec(t->localPosition(), {1, 2, 3});

    DOShakeRotation(t, 0.5f, 30.0f);
    DOShakeScale(t, 0.5f);
    Frames(10, 0.05f);
    ExpectVec(t->localScale(), {1, 1, 1});
    ExpectVec(t->forward(), {0, 0, 1}, 1e-3f);
}

TEST_F(TransformTweensTest, PunchSwingsOutAndBack) {
    DOPunchScale(t, glm::vec3(0.5f), 1.0f, 2, 1.0f);
    // Both start outside the expected range, so the first frame replaces them.
    float peak = 0.0f, low = 10.0f;
    for (int i = 0; i < 20; ++i) {
        Frame(0.05f);
        peak = std::max(peak, t->localScale().x);
        low = std::min(low, t->localScale().x);
    }
    EXPECT_GT(peak, 1.2f);
    EXPECT_LT(low, 1.0f) << "elasticity 1 swings past the start";
    ExpectVec(t->localScale(), {1, 1, 1});
    DOPunchPosition(t, {0, 1, 0}, 0.5f, 4, 0.0f);
    // Starts at the resting height, so it stays exactly 0 unless a frame dips below.
    float lowest = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Frame(0.05f);
        lowest = std::min(lowest, t->localPosition().y);
    }
    EXPECT_EQ(lowest, 0.0f) << "elasticity 0 never swings below the start";
}

TEST_F(TransformTweensTest, RectTransformAnchorsAndSize) {
    auto* rt = scene->CreateUIObject("ui")->rectTransform();
    rt->SetAnchoredPosition({0, 0});
    DOAnchorPos(rt, {100, 50}, 1.0f);
    DOSizeDelta(rt, {200, 200}, 1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 50.0f);
    // 150 halfway to 200 means the size started at 100.
    EXPECT_FLOAT_EQ(rt->sizeDelta.x, 150.0f);
    Frame(0.5f);
    DOAnchorPosY(rt, -50.0f, 1.0f);
    Frame(1.0f);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(100, -50));
}

TEST_F(TransformTweensTest, NullTransformLogsAndReturnsAnInactiveHandle) {
    // The chained setters must accept the inactive handle too, and the completion callback must
    // not run for a tween that was never made.
    Tween none = DOMove(nullptr, {1, 1, 1}, 1.0f).SetEase(Ease::OutBack).OnComplete([] { FAIL(); });
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(Tweens::Count(), 0);
}

} // namespace
