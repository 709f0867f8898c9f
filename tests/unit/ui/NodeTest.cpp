/*
 * Exercises the chained Node calls that build UI objects, first in a live scene and then with no
 * scene at all. The first test builds a small menu, looks its components up by path, checks one
 * screen rectangle and taps the button. The second shows that a node without a scene stays empty
 * and absorbs the calls made on it.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"

using namespace engine;
using namespace uitest;

namespace {

using NodeTest = UiScene;

TEST_F(NodeTest, BuildsAScreenThatTapsWork) {
    int opened = 0;
    Start([&opened](Scene& s) {
        ui::Node canvas = MakeCanvas(s, "Canvas", 3);
        ui::Node layer(canvas, "Menu");
        layer.Stretch(20).Group(0.5f);
        ui::Node(layer, "Title")
            .Anchor({0.5f, 1})
            .Pivot(0.5f, 1)
            .Size(600, 100)
            .Pos(0, -40)
            .Text("メニュー", 40);
        // Child returns the new node, so Stretch and the second Text apply to the label and not to
        // the button.
        ui::Node(layer, "Open")
            .Size(300, 90)
            .Pos(0, -200)
            .Button([&opened] { ++opened; })
            .Child("Label")
            .Stretch()
            .Text("ひらく", 32, glm::vec4(0, 0, 0, 1));
        ui::Node(layer, "Gauge").Size(120, 120).Image().Filled(ui::Image::FillMethod::Radial360, 2, 0.3f);
    });
    EXPECT_EQ(Get<ui::Canvas>("Canvas")->sortingOrder, 3);
    EXPECT_EQ(Get<ui::CanvasGroup>("Canvas/Menu")->alpha, 0.5f);
    EXPECT_EQ(Get<ui::Text>("Canvas/Menu/Title")->text, "メニュー");
    EXPECT_EQ(Get<ui::Text>("Canvas/Menu/Open/Label")->color, glm::vec4(0, 0, 0, 1));
    auto* button = Get<ui::Button>("Canvas/Menu/Open");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->targetGraphic.Get(),
              Get<ui::Image>("Canvas/Menu/Open")); // an image was added to catch taps
    EXPECT_EQ(Get<ui::Image>("Canvas/Menu/Gauge")->fillAmount(), 0.3f);

    Rect title;
    ASSERT_TRUE(ui::ScreenRect(Find("Canvas/Menu/Title")->rectTransform(), title));
    // At the default 750 x 1334 screen one canvas unit is one pixel, so the title's top edge is at
    // 1274.
    EXPECT_NEAR(title.y + title.height, 1334 - 20 - 40, 1e-3f); // inset, then hung 40 below the top

    // The tap is aimed at the label, yet the handler sits on its parent, so the click has to reach
    // the button from the child.
    ASSERT_TRUE(host->Tap("Canvas/Menu/Open/Label"));
    EXPECT_EQ(opened, 1);
}

TEST(NodeWithoutScene, LogsAndDoesNothing) {
    HeadlessHost host;
    // With no current scene and a null parent the node has nowhere to create its object.
    Scene::SetCurrent(nullptr);
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, std::string_view l) { lines.emplace_back(l); });
    ui::Node n(nullptr, "Lost");
    n.Size(10, 10).Image().Text("x").Button([] {});
    // The sink refers to the local vector, so it is removed before that goes out of scope.
    Log::SetSink(nullptr);
    EXPECT_EQ(n.go(), nullptr);
    EXPECT_EQ(n.Get<ui::Image>(), nullptr);
    // One line for the failed creation; the four chained calls add none.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Lost"), std::string::npos);
}

} // namespace
