/*
 * Checks how a canvas fits the screen and what it hands over for drawing. The tests build a small
 * UI in a setup callback, step the host so that scaling and layout take effect, and then read the
 * canvas, its rects or the collected draw list. The scale tests work from a reference of 750 by
 * 1334 units. The draw list tests look at order, colour and clipping without rendering a pixel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"

using namespace engine;
using namespace uitest;

namespace {

// One screen size with the match value and the scale factor expected for it.
struct MatchCase {
    int width, height;
    float match;
    float scale;
};

class CanvasMatch : public UiScene, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(CanvasMatch, ScalesFromTheReferenceAndCoversTheScreen) {
    const MatchCase c = GetParam();
    // A match of 0 fits the width and 1 fits the height. Screens narrower in shape than the
    // reference fit the width, wider ones the height.
    EXPECT_EQ(ui::CanvasScaler::MatchForScreen(c.width, c.height), c.match);
    Start([](Scene& s) { MakeCanvas(s); }, c.width, c.height);
    host->Step();
    auto* canvas = Get<ui::Canvas>("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    // The root is screen / scale canvas units, and its corners are the screen's corners in pixels.
    EXPECT_NEAR(canvas->size().x, c.width / c.scale, 1e-2f);
    // For 1080 by 1920 the scale is 1.439, which gives a root of about 750.4 by 1334 units.
    EXPECT_NEAR(canvas->size().y, c.height / c.scale, 1e-2f);
    Rect r;
    ASSERT_TRUE(ui::ScreenRect(Find("Canvas")->rectTransform(), r));
    EXPECT_NEAR(r.x, 0.0f, 1e-2f);
    EXPECT_NEAR(r.y, 0.0f, 1e-2f);
    EXPECT_NEAR(r.width, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(r.height, static_cast<float>(c.height), 1e-2f);
}

// 1080 by 1920 has a ratio of 0.5625 against 0.5622 for the reference. That small difference
// already selects the height.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasMatch,
                         ::testing::Values(MatchCase{750, 1334, 0.0f, 1.0f},               // the reference
                                           MatchCase{1080, 1920, 1.0f, 1920.0f / 1334.0f}, // a bit wider
                                           MatchCase{1334, 750, 1.0f, 750.0f / 1334.0f},   // landscape
                                           MatchCase{720, 1600, 0.0f, 720.0f / 750.0f}));  // taller

TEST(CanvasScalerTest, HalfMatchBlendsInLogSpace) {
    ui::CanvasScaler scaler;
    scaler.matchWidthOrHeight = 0.5f;
    // Twice as wide, same height: halfway between 2 and 1 in log space is sqrt(2).
    EXPECT_NEAR(scaler.ScaleFactorFor(1500.0f, 1334.0f), std::sqrt(2.0f), 1e-4f);
    scaler.matchWidthOrHeight = 7.0f; // out of range reads as 1
    EXPECT_NEAR(scaler.ScaleFactorFor(1500.0f, 1334.0f), 1.0f, 1e-4f);
    // The logarithm of a zero width is minus infinity, yet the factor must come out as a usable
    // number, which is 1.
    EXPECT_EQ(scaler.ScaleFactorFor(0.0f, 1334.0f), 1.0f);
}

using CanvasTest = UiScene;

TEST_F(CanvasTest, FollowsAResolutionChangeOnTheNextFrame) {
    Start([](Scene& s) { MakeCanvas(s); });
    host->Step();
    // Twice the reference in both directions, so the scale becomes 2 and the root's centre lies at
    // half of 1500.
    Screen::SetResolution(1500, 2668, false);
    host->Step();
    EXPECT_NEAR(Get<ui::Canvas>("Canvas")->scaleFactor(), 2.0f, 1e-4f);
    EXPECT_NEAR(Find("Canvas")->rectTransform()->position().x, 750.0f, 1e-3f);
}

TEST_F(CanvasTest, WorldSpaceCanvasKeepsItsTransform) {
    Start([](Scene& s) {
        ui::Node n = MakeCanvas(s, "Label");
        // In world space the canvas must leave position, scale and size as set here, although
        // frames run over it. A screen canvas takes its size and scale from the screen instead.
        n.Get<ui::Canvas>()->renderMode = ui::RenderMode::WorldSpace;
        n.rt()->SetLocalPosition({5, 6, 7});
        n.rt()->SetLocalScale(glm::vec3(0.01f));
        n.Size(200, 50);
    });
    host->Step(2);
    RectTransform* rt = Find("Label")->rectTransform();
    EXPECT_EQ(rt->position(), glm::vec3(5, 6, 7));
    EXPECT_EQ(rt->localScale(), glm::vec3(0.01f));
    EXPECT_EQ(rt->sizeDelta, glm::vec2(200, 50));
    Rect r;
    EXPECT_FALSE(ui::ScreenRect(rt, r)); // not on the screen plane
}

TEST_F(CanvasTest, DrawListOrdersCanvasesBySortingOrderAndGraphicsByHierarchy) {
    Start([](Scene& s) {
        ui::Node top = MakeCanvas(s, "Top", 5);
        ui::Node(top, "T").Image();
        ui::Node back = MakeCanvas(s, "Back", 0);
        ui::Node panel(back, "Panel");
        panel.Image().Group(0.5f);
        ui::Node(panel, "Child").Group(0.5f).Text("x", 20, glm::vec4(1, 1, 1, 0.8f));
        ui::Node(panel, "Hidden").Image().Active(false);
        ui::Node(panel, "Clear").Image(glm::vec4(1, 1, 1, 0));
        ui::Node(back, "Last").Image();
        ui::Node late = MakeCanvas(s, "SameOrderLater", 0);
        ui::Node(late, "L").Image();
    });
    host->Step();
    const auto lists = ui::CollectDrawList(scene());
    // Lists come in drawing order, lowest sorting order first. Back and SameOrderLater share order
    // 0, so the one made first comes first, and Top is last although it was created before both.
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].canvas->gameObject()->name, "Back");
    EXPECT_EQ(lists[1].canvas->gameObject()->name, "SameOrderLater");
    EXPECT_EQ(lists[2].canvas->gameObject()->name, "Top");
    std::vector<std::string> names;
    for (const auto& item : lists[0].items)
        names.push_back(item.graphic->gameObject()->name);
    // A parent comes before its children and a whole branch before the next sibling. Hidden is
    // inactive and Clear has zero alpha, so neither gets an item.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Child", "Last"}));
    EXPECT_NEAR(lists[0].items[0].color.a, 0.5f, 1e-5f);
    // The text's own alpha of 0.8 is halved by its own group and again by the panel's, which gives
    // 0.2.
    EXPECT_NEAR(lists[0].items[1].color.a, 0.8f * 0.25f, 1e-5f); // groups multiply down the tree
    EXPECT_NE(dynamic_cast<const ui::Text*>(lists[0].items[1].graphic), nullptr);
}

TEST_F(CanvasTest, DrawListCarriesMaskClipRects) {
    Start([](Scene& s) {
        ui::Node c = MakeCanvas(s);
        ui::Node view(c, "View");
        view.Size(200, 100).Image().Add<ui::Mask>();
        // The image still defines the mask's area but is not drawn itself, so the item below is
        // the only entry.
        view.Get<ui::Mask>()->showMaskGraphic = false;
        ui::Node(view, "Item").Size(50, 500).Image();
    });
    host->Step();
    const auto lists = ui::CollectDrawList(scene());
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].items.size(), 1u); // the mask's own graphic only clips
    const ui::DrawItem& item = lists[0].items[0];
    EXPECT_TRUE(item.clipped);
    // The view is 200 by 100 around the screen centre at (375, 667), so its corner is (375 - 100,
    // 667 - 50). The item is 500 high, and the clip rect is what limits it to the view.
    EXPECT_NEAR(item.clipRect.x, 275.0f, 1e-3f);
    EXPECT_NEAR(item.clipRect.y, 617.0f, 1e-3f);
    EXPECT_NEAR(item.clipRect.width, 200.0f, 1e-3f);
    EXPECT_NEAR(item.clipRect.height, 100.0f, 1e-3f);
}

} // namespace
