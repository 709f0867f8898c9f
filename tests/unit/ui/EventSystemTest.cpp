/*
 * Checks which object receives a tap, a drag or a release, and in what order the events arrive.
 * The tests lay out boxes that write their name and each event into a shared log, then feed
 * touches through the host one frame at a time and compare the whole log. Comparing it whole also
 * catches events that should not have been sent. The default screen has its centre at (375, 667),
 * and the tap points are worked out from there. The last tests cover buttons and taps by object
 * path.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Raycast.h"

using namespace engine;
using namespace uitest;

namespace {

using Log = std::vector<std::string>;

struct EventSystemTest : UiScene {
    // The log is shared between tests, so it is emptied before the scene is built.
    void SetUp() override { EventLog().clear(); }
    // Two overlapping boxes: "Back" drawn first, "Front" over it.
    void StartOverlap(const std::function<void(ui::Node& back, ui::Node& front)>& tweak = {}) {
        // Captured by copy, so the setup callback does not depend on the caller's temporary.
        Start([tweak](Scene& s) {
            ui::Node c = MakeCanvas(s);
            ui::Node back = ProbeBox(c, "Back", 0, 0, 300, 300);
            ui::Node front = ProbeBox(c, "Front", 50, 0, 300, 300);
            if (tweak) tweak(back, front);
        });
    }
    // Back spans x 225 to 525 and Front 275 to 575, so x 400 lies on both.
    static constexpr glm::vec2 kOverlap{375 + 25, 667};
    // Names of what lies under p, topmost first.
    std::vector<std::string> HitNames(glm::vec2 p) {
        std::vector<std::string> out;
        for (const auto& r : ui::RaycastAll(scene(), p))
            out.push_back(r.gameObject->name);
        return out;
    }
};

TEST_F(EventSystemTest, TopMostGraphicTakesTheTap) {
    StartOverlap();
    EXPECT_EQ(HitNames(kOverlap), (std::vector<std::string>{"Front", "Back"}));
    host->TapAt(kOverlap);
    EXPECT_EQ(EventLog(), (Log{"Front:down", "Front:up", "Front:click"}));
}

TEST_F(EventSystemTest, WhatDoesNotCatchRaysLetsTheTapThrough) {
    struct Case {
        const char* name;
        std::function<void(ui::Node&)> makePassThrough;
    };
    const Case cases[] = {
        {"group without raycast blocking", [](ui::Node& f) { f.Group(1.0f, true, false); }},
        {"inactive object", [](ui::Node& f) { f.Active(false); }},
        {"disabled graphic", [](ui::Node& f) { f.Get<ui::Image>()->SetEnabled(false); }},
        {"no raycast target", [](ui::Node& f) { f.Raycast(false); }},
    };
    for (const Case& c : cases) {
        // Each case builds a new scene, so the log must not carry over from the case before.
        EventLog().clear();
        StartOverlap([&](ui::Node&, ui::Node& front) { c.makePassThrough(front); });
        host->TapAt(kOverlap);
        EXPECT_EQ(EventLog(), (Log{"Back:down", "Back:up", "Back:click"})) << c.name;
        // Called by hand to end this case's scene before the next one starts. GoogleTest calls it
        // again after the test, so it has to bear a second call.
        TearDown();
    }
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasWinsWhateverItsCreationOrder) {
    Start([](Scene& s) {
        // Made first but with the higher order. If creation order decided, Under would cover it.
        ui::Node over = MakeCanvas(s, "Over", 10);
        ProbeBox(over, "A", 0, 0, 100, 100);
        ui::Node under = MakeCanvas(s, "Under", 0);
        ProbeBox(under, "B", 0, 0, 100, 100);
    });
    host->TapAt({375, 667});
    EXPECT_EQ(EventLog(), (Log{"A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, MaskedOutPartsAreNotHit) {
    Start([](Scene& s) {
        ui::Node c = MakeCanvas(s);
        ProbeBox(c, "Behind", 0, 0, 600, 600);
        ui::Node view(c, "View");
        view.Size(200, 200).Add<ui::RectMask2D>();
        ProbeBox(view, "Long", 0, 0, 100, 1000);
    });
    // The view covers y 567 to 767, so 717 is inside. At 917 the long item still has its rect, but
    // the mask cuts it off, and the tap falls through to the box behind.
    host->TapAt({375, 667 + 50});  // inside the view
    host->TapAt({375, 667 + 250}); // on the long item, but outside the view
    EXPECT_EQ(EventLog(),
              (Log{"Long:down", "Long:up", "Long:click", "Behind:down", "Behind:up", "Behind:click"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentWithAHandler) {
    Start([](Scene& s) {
        ui::Node c = MakeCanvas(s);
        ui::Node holder(c, "Holder");
        holder.Size(300, 300).Add<Probe>("Holder");
        ui::Node(holder, "Icon").Size(100, 100).Image(); // a plain graphic, no handler
    });
    // The hit is on Icon, which has no handler, so the events climb to its parent.
    host->TapAt({375, 667});
    EXPECT_EQ(EventLog(), (Log{"Holder:down", "Holder:up", "Holder:click"}));
}

TEST_F(EventSystemTest, SmallMovesStillClickAndMovesPastTheThresholdDrag) {
    StartOverlap();
    host->TouchDown(kOverlap);
    host->Step();
    host->TouchMove(kOverlap + glm::vec2(6, 6)); // 8.5 px: under the 10 px threshold
    host->Step();
    host->TouchUp();
    host->Step();
    EXPECT_EQ(EventLog(), (Log{"Front:down", "Front:up", "Front:click"}));

    EventLog().clear();
    host->TouchDown(kOverlap);
    host->Step();
    // 8 px is below the threshold, so this move sends nothing. It still counts as the last
    // position for the next delta.
    host->TouchMove(kOverlap + glm::vec2(0, 8));
    host->Step();
    // 20 px from the press passes the threshold, and begin and the first drag arrive in the same
    // frame. The delta is 20 - 8 = 12, measured from the last frame and not from the press.
    host->TouchMove(kOverlap + glm::vec2(0, 20));
    host->Step();
    host->TouchMove(kOverlap + glm::vec2(0, 30));
    host->Step();
    host->TouchUp();
    host->Step();
    // Once a drag has begun the release sends up and end but no click, even though the finger is
    // still over Front.
    EXPECT_EQ(EventLog(),
              (Log{"Front:down", "Front:begin", "Front:drag", "Front:drag", "Front:up", "Front:end"}));
    const auto& drags = Get<Probe>("Canvas/Front")->drags;
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[0].delta, glm::vec2(0, 12));
    EXPECT_EQ(drags[1].delta, glm::vec2(0, 10));
    EXPECT_EQ(drags[1].pressPosition, kOverlap);
    EXPECT_TRUE(drags[1].dragging);
}

TEST_F(EventSystemTest, DragThresholdIsSettable) {
    StartOverlap();
    // The 40 px drag below stays under 50, so it counts as a tap with a click.
    ui::EventSystem::Of(scene()).pixelDragThreshold = 50;
    ASSERT_TRUE(host->Drag("Canvas/Front", {0, 40}, 4));
    EXPECT_EQ(EventLog(), (Log{"Front:down", "Front:up", "Front:click"}));
}

TEST_F(EventSystemTest, ReleasingOverAnotherObjectDoesNotClick) {
    StartOverlap();
    // The finger moves 290 px. With the threshold out of reach no drag begins, so only the release
    // over another object can be the reason for the missing click.
    ui::EventSystem::Of(scene()).pixelDragThreshold = 1000;
    host->TouchDown({375 + 150, 667}); // front only
    host->Step();
    host->TouchMove({375 - 140, 667}); // back only
    host->Step();
    host->TouchUp();
    host->Step();
    // The up event goes to the object that was pressed, not to the one now under the finger.
    EXPECT_EQ(EventLog(), (Log{"Front:down", "Front:up"}));
}

TEST_F(EventSystemTest, EachFingerHasItsOwnPress) {
    Start([](Scene& s) {
        ui::Node c = MakeCanvas(s);
        ProbeBox(c, "Stick", -200, -400, 300, 300);
        ProbeBox(c, "Button", 200, 400, 200, 200);
    });
    // Builds the input frame by hand, because the test needs two touches with their own ids and
    // phases in the same frame.
    auto frame = [&](std::vector<Touch> touches) {
        InputFrame f;
        f.touches = std::move(touches);
        host->app().Frame(1.0f / 30.0f, f);
    };
    // The centres of the two boxes: (375 - 200, 667 - 400) and (375 + 200, 667 + 400).
    const glm::vec2 stick{175, 267}, button{575, 1067};
    frame({{0, stick, {0, 0}, TouchPhase::Began}});
    // The first finger passes the threshold and starts its drag in the same frame in which the
    // second one presses.
    frame(
        {{0, stick + glm::vec2(30, 0), {30, 0}, TouchPhase::Moved}, {1, button, {0, 0}, TouchPhase::Began}});
    // The second finger's release still clicks while the first is dragging, so press and drag
    // state are kept per finger. Within a frame the events follow the order of the touches.
    frame(
        {{0, stick + glm::vec2(60, 0), {30, 0}, TouchPhase::Moved}, {1, button, {0, 0}, TouchPhase::Ended}});
    frame({{0, stick + glm::vec2(60, 0), {0, 0}, TouchPhase::Ended}});
    EXPECT_EQ(EventLog(), (Log{"Stick:down", "Stick:begin", "Stick:drag", "Button:down", "Stick:drag",
                               "Button:up", "Button:click", "Stick:up", "Stick:end"}));
}

TEST_F(EventSystemTest, AFingerThatVanishesIsCancelledWithoutClick) {
    StartOverlap();
    host->TouchDown(kOverlap);
    host->Step();
    host->app().Frame(1.0f / 30.0f, InputFrame{}); // no touches, no end phase
    // The pressed object still gets its up event, so it is not left in a pressed state.
    EXPECT_EQ(EventLog(), (Log{"Front:down", "Front:up"}));
}

TEST_F(EventSystemTest, SwitchedOffEventSystemSendsNothing) {
    StartOverlap();
    ui::EventSystem::current()->enabled = false;
    host->TapAt(kOverlap);
    EXPECT_TRUE(EventLog().empty());
    ui::EventSystem::current()->enabled = true;
    // After switching on again, a full tap works normally and nothing of the ignored one turns up
    // late.
    host->TapAt(kOverlap);
    EXPECT_EQ(EventLog(), (Log{"Front:down", "Front:up", "Front:click"}));
}

TEST_F(EventSystemTest, ButtonUnderPointAndTapByPath) {
    int clicks = 0;
    Start(
        [&clicks](Scene& s) {
            ui::Node c = MakeCanvas(s);
            ui::Node(c, "Backdrop").Stretch().Image(glm::vec4(0, 0, 0, 1));
            ui::Node panel(c, "Panel");
            panel.Anchors({1, 0}, {1, 0}).Pivot(1, 0).Size(200, 100).Pos(-20, 20);
            ui::Node ok(panel, "OK");
            ok.Stretch().Image().Button([&clicks] { ++clicks; });
            ui::Node(ok, "Label").Stretch().Text("OK", 30);
        },
        1080, 1920);
    // Wider than the reference: height matched, so the panel sits 20 units (x 1.439) from the corner.
    const float s = 1920.0f / 1334.0f;
    // The panel hangs from the lower right corner. Its middle is 20 + 100 units in from the right
    // and 20 + 50 up, or about (907, 101) in pixels.
    const glm::vec2 centre{1080 - (20 + 100) * s, (20 + 50) * s};
    EXPECT_TRUE(ui::IsButtonUnder(centre));
    EXPECT_TRUE(ui::IsPointerOverUI({10, 1900}));
    EXPECT_FALSE(ui::IsButtonUnder({10, 1900})); // only the backdrop
    // The path names the label, but the click reaches the button on its parent.
    ASSERT_TRUE(host->Tap("Canvas/Panel/OK/Label"));
    EXPECT_EQ(clicks, 1);
    // 80 units above the middle is outside the panel, which reaches only 50 units up from there,
    // so the count stays at 1.
    host->TapAt(centre + glm::vec2(0, 80 * s));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(host->Tap("Canvas/Panel/Missing"));
}

TEST_F(EventSystemTest, NonInteractableButtonStillBlocksWhatIsBehind) {
    int clicks = 0;
    Start([&clicks](Scene& s) {
        ui::Node c = MakeCanvas(s);
        ProbeBox(c, "Behind", 0, 0, 400, 400);
        ui::Node panel(c, "Panel");
        // Not interactable, but still blocking rays: the button ignores the tap, and the box
        // behind must not get it either.
        panel.Size(200, 200).Group(1.0f, false, true);
        ui::Node(panel, "Button").Stretch().Image().Button([&clicks] { ++clicks; });
    });
    // Tap returns true although nothing was clicked, so its result says nothing about a button
    // having reacted.
    ASSERT_TRUE(host->Tap("Canvas/Panel/Button"));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(EventLog().empty());
    // Takes effect from the next tap, without rebuilding anything.
    Find("Canvas/Panel")->GetComponent<ui::CanvasGroup>()->interactable = true;
    ASSERT_TRUE(host->Tap("Canvas/Panel/Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AHandlerThatHidesItsObjectGetsNoLaterEvents) {
    StartOverlap(
        [](ui::Node&, ui::Node& front) { front.Button([go = front.go()] { go->SetActive(false); }); });
    host->TapAt(kOverlap);
    host->TapAt(kOverlap);
    EXPECT_EQ(EventLog(),
              (Log{"Front:down", "Front:up", "Front:click", "Back:down", "Back:up", "Back:click"}));
}

} // namespace
