/*
 * Drives a toggle, a toggle group, a slider and an input field through a live scene, both by
 * direct calls and by simulated taps and typing. Each test builds its nodes in the callback given
 * to Start, then fetches the components by path and attaches listeners that record the events. The
 * recorded lists are compared whole, so an extra, missing or reordered event fails a test just as
 * a wrong value does. The steps within a test build on one another: a later expectation depends on
 * the value and the events left by the earlier calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Utf8.h"

using namespace engine;
using namespace uitest;

namespace {

using WidgetTest = UiScene;

TEST_F(WidgetTest, ToggleFiresOnChangesByCodeAndByTap) {
    Start([](Scene& s) {
        ui::Node c = MakeCanvas(s);
        ui::Node t(c, "Toggle");
        t.Size(100, 100).Toggle(false);
        ui::Node check(t, "Check");
        check.Stretch().Image();
        // The graphic is linked by hand, and the toggle shows its state through this image's
        // canvas alpha: 0 when off, 1 when on.
        t.Get<ui::Toggle>()->graphic = check.Get<ui::Image>();
    });
    auto* toggle = Get<ui::Toggle>("Canvas/Toggle");
    auto* check = Get<ui::Image>("Canvas/Toggle/Check");
    std::vector<bool> fired;
    toggle->onValueChanged.AddListener([&](bool on) { fired.push_back(on); });
    EXPECT_EQ(check->canvasAlpha(), 0.0f);

    toggle->SetIsOn(true);
    toggle->SetIsOn(true); // no change, no event
    EXPECT_EQ(fired, std::vector<bool>{true});
    EXPECT_EQ(check->canvasAlpha(), 1.0f);
    // The silent setter changes the state but not the event list. It also leaves the toggle off,
    // so the tap below has to turn it on and adds a second true.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(fired, std::vector<bool>{true});
    EXPECT_FALSE(toggle->isOn());

    ASSERT_TRUE(host->Tap("Canvas/Toggle"));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(fired, (std::vector<bool>{true, true}));
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    Start([](Scene& s) {
        ui::Node c = MakeCanvas(s);
        c.Add<ui::ToggleGroup>();
        ui::Node(c, "Left").Pos(-100, 0).Toggle(true);
        ui::Node(c, "Right").Pos(100, 0).Toggle(false);
    });
    auto* group = Get<ui::ToggleGroup>("Canvas");
    auto* left = Get<ui::Toggle>("Canvas/Left");
    auto* right = Get<ui::Toggle>("Canvas/Right");
    // The toggles join the group with left on and right off, so the group's rule already holds
    // before the first change.
    left->SetGroup(group);
    right->SetGroup(group);
    std::vector<bool> leftFired;
    left->onValueChanged.AddListener([&](bool on) { leftFired.push_back(on); });

    // Turning right on makes the group turn left off, and left reports that through its own event,
    // exactly once.
    right->SetIsOn(true);
    EXPECT_FALSE(left->isOn());
    EXPECT_EQ(leftFired, std::vector<bool>{false});
    right->SetIsOn(false); // the last one on stays on
    EXPECT_TRUE(right->isOn());
    // With allowSwitchOff set, the same call that was refused above is accepted and the group may
    // be left with none on.
    group->allowSwitchOff = true;
    right->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SliderClampsRoundsAndFiresOnlyOnChange) {
    Start([](Scene& s) {
        ui::Node c = MakeCanvas(s);
        ui::Node slider(c, "Slider");
        slider.Size(400, 40).Image();
        ui::Node fill(slider, "Fill");
        fill.Image();
        ui::Node handleArea(slider, "HandleArea");
        handleArea.Stretch();
        ui::Node handle(handleArea, "Handle");
        handle.Size(20, 0).Image();
        auto* sl = slider.go()->AddComponent<ui::Slider>();
        sl->fillRect = fill.rt();
        sl->handleRect = handle.rt();
    });
    auto* slider = Get<ui::Slider>("Canvas/Slider");
    std::vector<float> fired;
    slider->onValueChanged.AddListener([&](float v) { fired.push_back(v); });
    slider->SetMaxValue(10.0f);
    // The range is now 0 to 10. 15 is clamped to 10 and fires; 10 is then no change; -3 is clamped
    // to 0 and fires; NaN fires nothing. That leaves two events for four calls.
    slider->SetValue(15.0f);
    slider->SetValue(10.0f);
    slider->SetValue(-3.0f);
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(fired, (std::vector<float>{10.0f, 0.0f}));

    slider->SetWholeNumbers(true);
    // 3.6 rounds to 4, and 4 of 10 is 0.4 along the range. The fill's right anchor and both x
    // anchors of the handle follow that fraction, so the visuals come from the rounded value and
    // not from 3.6.
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->value(), 4.0f);
    EXPECT_NEAR(slider->normalizedValue(), 0.4f, 1e-6f);
    const RectTransform* fill = Find("Canvas/Slider/Fill")->rectTransform();
    EXPECT_EQ(fill->anchorMin, glm::vec2(0, 0));
    EXPECT_NEAR(fill->anchorMax.x, 0.4f, 1e-6f);
    const RectTransform* handle = Find("Canvas/Slider/HandleArea/Handle")->rectTransform();
    EXPECT_NEAR(handle->anchorMin.x, 0.4f, 1e-6f);
    EXPECT_NEAR(handle->anchorMax.x, 0.4f, 1e-6f);

    slider->SetValueWithoutNotify(9.0f);
    // The last recorded event is still the 4 from before, although the value has moved on to 9.
    EXPECT_EQ(fired.back(), 4.0f);
    EXPECT_EQ(slider->value(), 9.0f);

    // Pressing on the track sets the value from the pointer: 3/4 along gives 7.5, rounded to 8.
    host->TapAt({375 - 200 + 300, 667});
    // The slider is 400 wide and centred on x 375, so its left edge is at 175 and the press at 475
    // lies 300 of 400 along.
    EXPECT_EQ(slider->value(), 8.0f);
}

// Fixture with one input field and a second tappable image. The listeners write into its vectors,
// so a test can check both the number and the order of the change and end events.
struct InputFieldTest : UiScene {
    ui::InputField* field = nullptr;
    std::vector<std::string> changes, ends;
    void SetUp() override {
        Start([](Scene& s) {
            ui::Node c = MakeCanvas(s);
            // A target well away from the field, for the test that ends an edit by tapping
            // something else.
            ui::Node(c, "Elsewhere").Pos(0, -400).Size(200, 100).Image();
            ui::Node f(c, "Name");
            f.Size(400, 80).Image();
            ui::Node label(f, "Text");
            label.Stretch().Text("", 30);
            ui::Node hint(f, "Placeholder");
            hint.Stretch().Text("名前を入力", 30);
            auto* input = f.go()->AddComponent<ui::InputField>();
            input->textComponent = label.Get<ui::Text>();
            input->placeholder = hint.Get<ui::Text>();
            input->characterLimit = 5;
        });
        field = Get<ui::InputField>("Canvas/Name");
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    }
    // Feeds one frame with the backspace flag set straight to the app. The frame is processed
    // inside this call, so callers need no extra Step before checking the text.
    void Backspace() {
        InputFrame f;
        f.backspace = true;
        host->app().Frame(host->frameTime(), f);
    }
};

TEST_F(InputFieldTest, TypingNeedsATapAndTheLimitCountsCharacters) {
    // Nothing has focus yet, so this text must be dropped and not kept for the field that is
    // tapped next.
    host->TypeText("無視");
    host->Step();
    EXPECT_EQ(field->text(), "");

    ASSERT_TRUE(host->Tap("Canvas/Name"));
    EXPECT_TRUE(field->isFocused());
    host->TypeText("サバイバー太郎"); // 7 characters, 21 bytes
    host->Step();
    EXPECT_EQ(field->text(), "サバイバー");
    EXPECT_EQ(ui::Utf8Length(field->text()), 5u);
    EXPECT_EQ(Get<ui::Text>("Canvas/Name/Text")->text, "サバイバー");
    EXPECT_FALSE(Get<ui::Text>("Canvas/Name/Placeholder")->enabled());

    Backspace();
    EXPECT_EQ(field->text(), "サバイバ");
    // Four characters are in the field, so there is room for one: the first typed character fits
    // and the X is cut off.
    host->TypeText("ーX");
    host->Step();
    EXPECT_EQ(field->text(), "サバイバー");
    // One event per frame of input, not per character: typing, deleting and typing again give
    // three, each with the text after the limit was applied.
    EXPECT_EQ(changes, (std::vector<std::string>{"サバイバー", "サバイバ", "サバイバー"}));
    EXPECT_TRUE(ends.empty());

    host->PressKey(KeyCode::Return);
    host->Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"サバイバー"});
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEditAndTagsStayText) {
    ASSERT_TRUE(host->Tap("Canvas/Name"));
    host->TypeText("<b>");
    host->Step();
    ASSERT_TRUE(host->Tap("Canvas/Elsewhere"));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"<b>"});
    // The label shows the name as typed even though it renders rich text.
    EXPECT_EQ(Get<ui::Text>("Canvas/Name/Text")->ShownText(), "<b>");
}

TEST_F(InputFieldTest, SetTextKeepsTheLimitAndRepairsBrokenBytes) {
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, \xff
    // would swallow the c, d, e and f after it.
    field->SetText("ab\xff"
                   "cdefg");
    // The bad byte becomes the three-byte replacement character U+FFFD, which counts as one
    // character. With a, b, c and d that makes five, the limit, so efg is cut.
    EXPECT_EQ(field->text(), "ab\xEF\xBF\xBD"
                             "cd");
    // Repair and cut happen within the one change, so listeners hear of it once.
    EXPECT_EQ(changes.size(), 1u);
}

} // namespace
