/*
 * Checks how anchors, pivot, size and position turn into screen rectangles, and how screen points
 * map back into a rotated or flattened one. RectPlacement runs one body over a table of cases,
 * each placing an element inside a centred panel. The geometry test builds its own scene by hand
 * and questions the same helpers with points.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/UIGeometry.h"

using namespace engine;
using namespace uitest;

namespace {

// Where both anchors coincide on an axis, sizeDelta is the size; where they span the parent, it is
// added to the parent's extent. A delta of -20 on the 400-unit panel gives 380 units, or 760
// pixels.
struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected; // on a 1500x2668 screen (scale 2), in pixels
};

// Combines the scene fixture with a test parameter, so each case gets a fresh host and scene.
class RectPlacement : public UiScene, public ::testing::WithParamInterface<RectCase> {};

// A 400x300 panel centred in the canvas holds the element, so anchors resolve against the panel.
TEST_P(RectPlacement, AnchorsPivotAndSizeGiveTheScreenRect) {
    const RectCase c = GetParam();
    Start(
        [c](Scene& s) {
            ui::Node canvas = MakeCanvas(s);
            ui::Node panel(canvas, "Panel");
            panel.Size(400, 300);
            ui::Node e(panel, "E");
            // The pivot is the point of the element that anchoredPosition places. For the
            // upper-right case it lands at 575 - 10, 817 - 20, so the lower-left corner is 465,
            // 747 in units and 930, 1494 in pixels.
            e.Anchors(c.anchorMin, c.anchorMax).Pivot(c.pivot.x, c.pivot.y);
            e.Size(c.sizeDelta.x, c.sizeDelta.y).Pos(c.anchoredPosition.x, c.anchoredPosition.y);
        },
        1500, 2668);
    host->Step();
    Rect r;
    ASSERT_TRUE(ui::ScreenRect(Find("Canvas/Panel/E")->rectTransform(), r));
    EXPECT_NEAR(r.x, c.expected.x, 1e-2f) << c.name;
    EXPECT_NEAR(r.y, c.expected.y, 1e-2f) << c.name;
    EXPECT_NEAR(r.width, c.expected.width, 1e-2f) << c.name;
    EXPECT_NEAR(r.height, c.expected.height, 1e-2f) << c.name;
}

// The panel spans x 175..575, y 517..817 in canvas units; pixels are twice that.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacement,
    ::testing::Values(
        RectCase{
            "stretch fills the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {350, 1034, 800, 600}},
        RectCase{
            "stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {370, 1074, 760, 520}},
        RectCase{"stretch, offset", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {10, 5}, {370, 1044, 800, 600}},
        RectCase{
            "centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {650, 1284, 200, 100}},
        RectCase{"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {0, 0}, {350, 1034, 200, 100}},
        RectCase{"upper-right corner, pivot upper-right",
                 {1, 1},
                 {1, 1},
                 {1, 1},
                 {100, 50},
                 {-10, -20},
                 {930, 1494, 200, 100}},
        RectCase{"top edge stretch, hanging down",
                 {0, 1},
                 {1, 1},
                 {0.5f, 1},
                 {0, 60},
                 {0, 0},
                 {350, 1514, 800, 120}},
        RectCase{"pivot moves the rect, not the anchor",
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0, 1},
                 {100, 50},
                 {0, 0},
                 {750, 1234, 200, 100}}),
    [](const ::testing::TestParamInfo<RectCase>& i) { return "Case" + std::to_string(i.index); });

TEST(UIGeometryTest, LocalPointFollowsRotationAndRejectsZeroScale) {
    HeadlessHost host{"", 0.1f};
    auto scene = std::make_unique<Scene>("t");
    // UiScene is not used here, so the scene is made current by hand and has to be destroyed and
    // cleared again at the end.
    Scene::SetCurrent(scene.get());
    ui::Node canvas = MakeCanvas(*scene);
    ui::Node box(canvas, "Box");
    box.Size(200, 100);
    box.rt()->SetLocalEulerAngles({0, 0, 90}); // now 100 wide, 200 tall on screen
    glm::vec2 local;
    ASSERT_TRUE(ui::ScreenPointToLocalPointInRectangle(box.rt(), {375, 667 + 90}, local));
    EXPECT_NEAR(local.x, 90.0f, 1e-3f); // local x points up on screen
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    // Being 45 to the right is 45 along the local y axis, inside the half height of 50, and 90 up
    // is inside the half width of 100. Unrotated, the box would miss this point.
    EXPECT_TRUE(ui::RectangleContainsScreenPoint(box.rt(), {375 + 45, 667 + 90}));
    // 60 to the right exceeds the half height of 50, though it would be inside the unrotated box.
    EXPECT_FALSE(ui::RectangleContainsScreenPoint(box.rt(), {375 + 60, 667}));
    box.Scale(0.0f);
    // A zero scale has no inverse, so even the box's own centre must count as outside.
    EXPECT_FALSE(ui::RectangleContainsScreenPoint(box.rt(), {375, 667}));
    scene.reset();
    Scene::SetCurrent(nullptr);
}

} // namespace
