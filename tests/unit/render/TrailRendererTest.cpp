/*
 * Moves one trail-bearing object from place to place, a frame at a time, and checks which points
 * the trail keeps. FrameAt sets the position before the scene steps run, so the frame's late
 * updates see the new place. Points are laid once the object is at least the minimum distance from
 * the last one, age by 0.1 s a frame and drop out after the trail's time, while an emitting trail
 * also ends in a head at the object.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessHost.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/ScopedScene.h"

using namespace engine;

namespace {

struct TrailRendererTest : ::testing::Test {
    HeadlessHost host{"", 0.1f};
    ScopedScene scene{"trails"};
    TrailRenderer* trail = nullptr;
    void SetUp() override {
        trail = scene->CreateGameObject("sword")->AddComponent<TrailRenderer>();
        // Between three and four frames of 0.1 s, so a point survives at age 0.3 and is gone at
        // 0.4 whatever the rounding.
        trail->time = 0.35f;
        trail->minVertexDistance = 0.5f;
    }
    void FrameAt(const glm::vec3& p) {
        trail->transform()->SetPosition(p);
        Time::Advance(0.1f);
        scene->RunStarts();
        scene->RunUpdates();
        scene->RunLateUpdates();
        scene->EndOfFrame();
    }
};

TEST_F(TrailRendererTest, LaysPointsAtTheMinimumDistanceAndAgesThemOut) {
    FrameAt({0, 0, 0});
    FrameAt({1, 0, 0});
    FrameAt({1.2f, 0, 0}); // too close: only the head follows
    // Two laid points, at 0 and 1, plus the moving head.
    ASSERT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->GetPosition(0), glm::vec3(0, 0, 0));
    EXPECT_EQ(trail->GetPosition(1), glm::vec3(1, 0, 0));
    EXPECT_EQ(trail->GetPosition(2), glm::vec3(1.2f, 0, 0));
    FrameAt({1.4f, 0, 0});
    ASSERT_EQ(trail->positionCount(), 3); // still within 0.5 of the last laid point
    EXPECT_EQ(trail->GetPosition(2), glm::vec3(1.4f, 0, 0));
    // 0.6 from the point at 1, so a point is laid here. It coincides with the head and the two
    // count as one position.
    FrameAt({1.6f, 0, 0});
    ASSERT_EQ(trail->positionCount(), 2); // the first point is 0.4 s old and gone; a new one is laid
    EXPECT_EQ(trail->GetPosition(0), glm::vec3(1, 0, 0));
    EXPECT_EQ(trail->GetPosition(1), glm::vec3(1.6f, 0, 0));
    EXPECT_NEAR(trail->points()[0].age, 0.3f, 1e-5f);

    // Standing still: the laid points fade away, the head stays with the object.
    for (int i = 0; i < 5; ++i)
        FrameAt({1.6f, 0, 0});
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), glm::vec3(1.6f, 0, 0));
}

TEST_F(TrailRendererTest, NotEmittingAddsNothingAndClearEmpties) {
    FrameAt({0, 0, 0});
    FrameAt({1, 0, 0});
    trail->emitting = false;
    FrameAt({2, 0, 0});
    FrameAt({3, 0, 0});
    // The points are 0.3 and 0.2 s old and still within the trail's time. With emitting off there
    // is no head either.
    ASSERT_EQ(trail->positionCount(), 2); // nothing laid at 2 or 3
    EXPECT_EQ(trail->GetPosition(1), glm::vec3(1, 0, 0));
    FrameAt({3, 0, 0});
    FrameAt({3, 0, 0});
    EXPECT_EQ(trail->positionCount(), 0); // aged out
    // Brings the object back while emission is off, so this jump leaves no point.
    FrameAt({0, 0, 0});
    trail->emitting = true;
    FrameAt({1, 0, 0});
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    FrameAt({4, 0, 0});
    // Only the new place counts: Clear also forgot the last laid point, so no segment joins 1 to
    // 4.
    EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(TrailRendererTest, DeactivatingTheTrailObjectForgetsTheOldSwing) {
    FrameAt({0, 0, 0});
    FrameAt({1, 0, 0});
    trail->gameObject()->SetActive(false);
    trail->gameObject()->SetActive(true);
    // A single point here means no streak is drawn from the old place at 1 to the new one at 5.
    FrameAt({5, 0, 0});
    EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(TrailRendererTest, WidthAndColourRunFromHeadToTail) {
    // With a time of 1, age in seconds and fraction of the trail's life are the same number. No
    // frame is needed, as the values follow from the settings alone.
    trail->time = 1.0f;
    trail->startWidth = std::log10(2.0f) + 1.7f;
    trail->endWidth = 0.0f;
    trail->startColor = colors::white;
    trail->endColor = colors::clear;
    EXPECT_FLOAT_EQ(trail->WidthAt(0.0f), std::log10(2.0f) + 1.7f);
    EXPECT_FLOAT_EQ(trail->WidthAt(1.0f), 0.0f);
    // Past the end of the trail the width stays at endWidth instead of running on below zero.
    EXPECT_FLOAT_EQ(trail->WidthAt(5.0f), 0.0f);
    EXPECT_FLOAT_EQ(trail->ColorAt(0.5f).a, 0.5f);
}

} // namespace
