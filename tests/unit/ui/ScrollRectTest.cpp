/*
 * Drives a scroll view with simulated drags and taps and checks where its content comes to rest.
 * Build makes a 400-unit view over a 1000-unit list, leaving 600 units of travel;
 * anchoredPosition.y runs from 0 at the top to 600 at the bottom, while the normalized position
 * runs from 1 down to 0. The first step of a drag only starts it, so the content follows one step
 * fewer than the gesture has.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using namespace uitest;

namespace {

// A 400x400 view at the canvas centre with a 1000-unit tall list hanging from its top.
struct ScrollRectTest : UiScene {
    ui::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;

    // Has to run before scroll, content or host is used. Inertia keeps its default, so tests that
    // need an exact resting place switch it off themselves.
    void Build(ui::ScrollRect::MovementType type) {
        Start([this, type](Scene& s) {
            ui::Node c = MakeCanvas(s);
            ui::Node view(c, "View");
            view.Size(400, 400).Image().Add<ui::RectMask2D>();
            ui::Node list(view, "Content");
            // Anchored to the view's top edge with the pivot at its own top, so a positive y moves
            // the list up and shows lower rows.
            list.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 1000);
            // The row is a button inside the scroll view, so one press can become either a click
            // or a drag.
            ui::Node(list, "Row").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 100).Image().Button([this] {
                ++clicks;
            });
            auto* sr = view.go()->AddComponent<ui::ScrollRect>();
            sr->content = list.rt();
            sr->horizontal = false;
            sr->movementType = type;
        });
        scroll = Get<ui::ScrollRect>("Canvas/View");
        content = Find("Canvas/View/Content")->rectTransform();
    }
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndCancelsTheRowsClick) {
    Build(ui::ScrollRect::MovementType::Clamped);
    scroll->inertia = false;
    host->Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f); // at the top
    // Six steps of 50 px: the drag begins after the first, so the content follows the other five.
    ASSERT_TRUE(host->Drag("Canvas/View/Content/Row", {0, 300}, 6));
    EXPECT_NEAR(content->anchoredPosition().y, 250.0f, 1e-3f);
    EXPECT_EQ(clicks, 0);
    // 250 of the 600 units are used up, so about 0.583 remains.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 250.0f / 600.0f, 1e-4f);
    ASSERT_TRUE(host->Tap("Canvas/View"));
    EXPECT_EQ(clicks, 0); // the row has scrolled out from under the view's centre
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEnds) {
    Build(ui::ScrollRect::MovementType::Clamped);
    scroll->inertia = false;
    // Each step is 500 pixels, so the three that move the content ask for 1500 and are stopped at
    // 600.
    ASSERT_TRUE(host->Drag("Canvas/View", {0, 2000}, 4));
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
    host->StepSeconds(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-3f);
    ASSERT_TRUE(host->Drag("Canvas/View", {0, -2000}, 4));
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticOverscrollSpringsBack) {
    Build(ui::ScrollRect::MovementType::Elastic);
    ASSERT_TRUE(host->Drag("Canvas/View", {0, -300}, 3)); // pull down past the top
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    // Two steps of 100 move the content, so without resistance it would reach -200.
    EXPECT_GT(content->anchoredPosition().y, -200.0f); // resisted
    host->StepSeconds(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, NormalizedPositionByCodeAndTaps) {
    Build(ui::ScrollRect::MovementType::Clamped);
    std::vector<glm::vec2> changes;
    scroll->onValueChanged.AddListener([&](glm::vec2 p) { changes.push_back(p); });
    host->Step();
    // Merely laying out and stepping must not report a change.
    EXPECT_TRUE(changes.empty());
    scroll->SetVerticalNormalizedPosition(0.5f);
    // The position changes at once, to half of 600, but the listener hears of it only during the
    // next step, and once.
    EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 1e-3f);
    host->Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.5f, 1e-5f);
    // Back to the top, so that the row is in view and can be tapped.
    scroll->SetVerticalNormalizedPosition(1.0f);
    ASSERT_TRUE(host->Tap("Canvas/View/Content/Row"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndStopsInsideTheEnds) {
    Build(ui::ScrollRect::MovementType::Clamped);
    ASSERT_TRUE(host->Drag("Canvas/View", {0, 300}, 3));
    // Where the finger lifts; movement beyond this comes from inertia alone.
    const float released = content->anchoredPosition().y;
    host->Step(3);
    EXPECT_GT(content->anchoredPosition().y, released);
    host->StepSeconds(5.0f);
    // The speed must reach exactly zero and not just become small, or the exact comparison after
    // ten more frames would fail.
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    const float rest = content->anchoredPosition().y;
    EXPECT_LE(rest, 600.0f + 1e-3f);
    host->Step(10);
    EXPECT_EQ(content->anchoredPosition().y, rest);
}

TEST_F(ScrollRectTest, ShortContentStaysAtTheTop) {
    Build(ui::ScrollRect::MovementType::Elastic);
    // 150 - 400 is negative, so there is nothing to scroll and the content must return to the top
    // instead of settling at the view's bottom.
    content->sizeDelta.y = 150; // fewer rows than the view holds
    ASSERT_TRUE(host->Drag("Canvas/View", {0, 200}, 4));
    host->StepSeconds(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

} // namespace
