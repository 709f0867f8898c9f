// Where a script's tap-path lands in both hosts: the element's screen centre, or the reason it taps nothing.
#include <gtest/gtest.h>

#include "engine/input/TapTarget.h"
#include "unit/ui/UiTestScene.h"

using namespace engine;
using namespace uitest;

namespace {

struct TapTargetTest : UiScene {};

TEST_F(TapTargetTest, FindsTheCentreOrSaysWhyNot) {
    Start([](Scene& s) {
        ui::Node canvas = MakeCanvas(s);
        ui::Node(canvas, "OK").Size(200, 100).Pos(100, -200).Image(glm::vec4(1.0f));
        ui::Node panel(canvas, "Panel");
        ui::Node(panel, "Close").Size(50, 50).Image(glm::vec4(1.0f));
        // Only the panel is switched off and Close itself stays active, so the hidden result below
        // must come from looking at its parents too.
        panel.Active(false);
        s.CreateGameObject("World");
    });
    host->Step();

    const TapTarget ok = LocateTapTarget(&scene(), "Canvas/OK");
    ASSERT_TRUE(ok.found()) << ok.Why();
    // The button's offset (100, -200) is added to the canvas centre at (375, 667), giving (475,
    // 467); its size does not enter, since the target is the centre.
    EXPECT_NEAR(ok.screen.x, 375.0f + 100.0f, 0.5f);
    EXPECT_NEAR(ok.screen.y, 667.0f - 200.0f, 0.5f);

    struct Case {
        const char* path;
        const char* why;
    };
    // World exists in the scene but has no UI element, so its reason differs from that of a
    // missing path.
    for (const Case& c : {Case{.path = "Canvas/Nope", .why = "not found"},
                          Case{.path = "Canvas/Panel/Close", .why = "hidden (inactive)"},
                          Case{.path = "World", .why = "not a UI element"}}) {
        SCOPED_TRACE(c.path);
        const TapTarget t = LocateTapTarget(&scene(), c.path);
        EXPECT_FALSE(t.found());
        EXPECT_STREQ(t.Why(), c.why);
    }
    // A null scene is a valid argument with a reason of its own.
    EXPECT_STREQ(LocateTapTarget(nullptr, "Canvas/OK").Why(), "no scene yet");
}

} // namespace
