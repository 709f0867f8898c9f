// Talk text: page cutting, the sword-name token, and the tap rules of the talk routine.
#include <gtest/gtest.h>

#include "PopupTestScene.h"
#include "engine/time/Time.h"
#include "engine/ui/Utf8.h"
#include "game/core/records/Item.h"
#include "game/core/text/TextScript.h"

namespace {

// The unit is a string and not a char because a Japanese character takes several bytes in UTF-8.
std::string Repeat(const std::string& _ch, int _n) {
    std::string s;
    for (int i = 0; i < _n; ++i)
        s += _ch;
    return s;
}

// Counts characters, not bytes: a page of 21 times 島 has length 21 although it takes 63 bytes.
std::vector<size_t> PageLengths(const std::string& _text, int _lines, int _length) {
    std::vector<size_t> out;
    for (const std::string& page : TextScript::CutPages(_text, _lines, _length))
        out.push_back(engine::ui::Utf8Length(page));
    return out;
}

TEST(TextScriptPages, CutsByLinesAndLength) {
    struct Case {
        int chars;
        int lines;
        int length;
        std::vector<size_t> pages;
    };
    // The first page takes lines times length plus one character, later pages take lines times
    // length. So 45 characters at 1x20 give 21, 20 and 4, and 80 at 6x13 give 79 and 1. Empty text
    // gives no page at all.
    const Case cases[] = {
        {45, 4, 20, {45}}, {45, 2, 20, {41, 4}}, {45, 1, 20, {21, 20, 4}}, {100, 4, 20, {81, 19}},
        {1, 4, 20, {1}},   {0, 4, 20, {}},       {80, 6, 13, {79, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageLengths(Repeat("島", c.chars), c.lines, c.length), c.pages)
            << c.chars << " chars, " << c.lines << "x" << c.length;
}

TEST(TextScriptPages, LineBreaksEndLinesAndStayWithThem) {
    EXPECT_EQ(TextScript::CutPages("ab\ncd\nef", 1, 20), (std::vector<std::string>{"ab\n", "cd\n", "ef"}));
    // The carriage return after the line feed is dropped; it neither opens the next page nor
    // counts as a line of its own.
    EXPECT_EQ(TextScript::CutPages("ab\n\rcd", 1, 20), (std::vector<std::string>{"ab\n", "cd"}));
    EXPECT_EQ(TextScript::CutPages("ab\ncd\nef", 2, 20), (std::vector<std::string>{"ab\ncd\n", "ef"}));
}

TEST(TextScriptPages, SizesBelowOneStillEnd) {
    // Two pages is also what a size of 1x1 gives by the rule above: "ab", then "c".
    EXPECT_EQ(TextScript::CutPages("abc", 0, 0).size(), 2u);
}

TEST(TextScriptToken, HolySwordNameOrPlainSword) {
    const std::string text = "【聖剣名】と共に。【聖剣名】！";
    Item holy;
    holy.m_weaponType = Item::TYPE_WEAPON::SWORD_HOLY_001;
    holy.m_name = "村雨";
    EXPECT_EQ(TextScript::ReplaceFixStrings(text, &holy), "聖剣村雨と共に。聖剣村雨！");
    // The stored name counts only for the holy type. Another sword or a spear with the same name
    // gets the plain wording, as does a null item, and both tokens in the text are replaced.
    for (Item::TYPE_WEAPON kind : {Item::TYPE_WEAPON::SWORD_001, Item::TYPE_WEAPON::SPEAR_001}) {
        Item plain;
        plain.m_weaponType = kind;
        plain.m_name = "村雨";
        EXPECT_EQ(TextScript::ReplaceFixStrings(text, &plain), "ただの剣と共に。ただの剣！");
    }
    EXPECT_EQ(TextScript::ReplaceFixStrings(text, nullptr), "ただの剣と共に。ただの剣！");
    EXPECT_EQ(TextScript::ReplaceFixStrings("トークンなし", nullptr), "トークンなし");
}

struct TextScriptTalk : ::testing::Test {
    PopupTestScene world{0.1f};
    TextScript* talk = nullptr;
    engine::ui::Text* field = nullptr;
    int callbacks = 0;
    // Lies away from the Skip button, since a tap over a button ends the talk without its
    // callback.
    const glm::vec2 kEmptySpot{375.0f, 1300.0f};

    void SetUp() override {
        engine::GameObject* fieldObj =
            engine::ui::Node(world.canvas, "Talk").Size(600.0f, 300.0f).Pos(0.0f, 200.0f).Text("", 30);
        field = fieldObj->GetComponent<engine::ui::Text>();
        engine::ui::Node(world.canvas, "Skip").Size(200.0f, 100.0f).Pos(0.0f, -500.0f).Image().Button();
        talk = world.host.scene().CreateGameObject("TextScript")->AddComponent<TextScript>();
        talk->textField = fieldObj;
        talk->SetCallBack([this] { ++callbacks; });
        world.host.Step(1);
    }
    void Tap() { world.host.TapAt(kEmptySpot); }
};

TEST_F(TextScriptTalk, TapCompletesThenTurnsAndTheLastPageHasNoSound) {
    talk->SetTextFieldSize(1, 20);
    const std::string text = Repeat("あ", 30); // pages of 21 and 9
    talk->StartTalk(text, false);
    world.host.Step(3);
    const size_t typed = engine::ui::Utf8Length(field->text);
    EXPECT_GT(typed, 0u);
    EXPECT_LT(typed, 21u) << "still typing";

    Tap();
    EXPECT_EQ(field->text, Repeat("あ", 21)) << "the first tap shows the whole page";
    // A tap that only completes the typing is silent. The count rises to 1 when the page turns and
    // stays there when the last page closes.
    EXPECT_EQ(world.PlayedOneShots(), 0);

    Tap();
    world.host.Step(1);
    EXPECT_EQ(world.PlayedOneShots(), 1) << "page sound when turning";
    EXPECT_LT(engine::ui::Utf8Length(field->text), 9u) << "the second page types from the start";

    world.host.StepSeconds(1.5f); // typed out
    EXPECT_EQ(field->text, Repeat("あ", 9));
    Tap();
    world.host.Step(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(world.PlayedOneShots(), 1) << "no page sound after the last page";
    EXPECT_FALSE(talk->IsTalking());
}

TEST_F(TextScriptTalk, TapOverAButtonEndsWithoutCallbackAndALaterTalkForgetsThatTap) {
    talk->StartTalk("これは会話です", false);
    world.host.StepSeconds(1.0f);
    ASSERT_TRUE(world.host.Tap("Canvas/Skip"));
    world.host.Step(2);
    EXPECT_FALSE(talk->IsTalking());
    EXPECT_EQ(callbacks, 0);

    // A key has no position: the earlier tap over the button must not end the next talk.
    talk->StartTalk("次の会話", true);
    world.host.Step(1);
    world.host.PressKey(engine::KeyCode::Space);
    world.host.Step(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(talk->IsTalking());
}

TEST_F(TextScriptTalk, FrozenTimeShowsWholePagesOnePerTap) {
    talk->SetTextFieldSize(1, 3);
    // With time stopped the letters cannot type out one by one, so StartTalk itself has to fill
    // the field, before any frame runs. Each tap then turns a page instead of completing one.
    engine::Time::timeScale = 0.0f;
    talk->StartTalk("abcdefgh", false); // pages "abcd", "efg", "h"
    EXPECT_EQ(field->text, "abcd");
    Tap();
    EXPECT_EQ(field->text, "efg");
    Tap();
    EXPECT_EQ(field->text, "h");
    Tap();
    world.host.Step(1);
    EXPECT_EQ(callbacks, 1);
    // The scale is static and would otherwise carry over into later tests.
    engine::Time::timeScale = 1.0f;
}

TEST_F(TextScriptTalk, RetryShowsPagesWhole) {
    talk->SetTextFieldSize(1, 3);
    // Passing true shows each page whole at once, so a single tap turns it. At 1x3 the seven
    // letters split into 4 and 3.
    talk->StartTalk("abcdefg", true);
    EXPECT_EQ(field->text, "abcd");
    Tap();
    world.host.Step(1);
    EXPECT_EQ(field->text, "efg");
    Tap();
    world.host.Step(1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TextScriptTalk, BlankMarkerShowsNothingAndNeverCalls) {
    field->text = "前の話";
    // This exact text is a marker: no talk starts, so neither taps nor time bring a callback. That
    // differs from empty text, which does call back.
    talk->StartTalk("空白", false);
    EXPECT_FALSE(talk->IsTalking());
    Tap();
    world.host.StepSeconds(1.0f);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TextScriptTalk, EmptyTextCallsAtOnceUnlessHeld) {
    // The flag delays the end but does not cancel it: one frame after it is cleared the callback
    // runs, once.
    talk->m_cannotEndFlg(true);
    talk->StartTalk("", false);
    world.host.StepSeconds(1.0f);
    EXPECT_EQ(callbacks, 0) << "held by the flag";
    talk->m_cannotEndFlg(false);
    world.host.Step(1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TextScriptTalk, NewTalkEndsTheRunningOneWithoutItsCallback) {
    talk->StartTalk("ひとつめ", false);
    world.host.Step(2);
    // The new callback adds 10 so that the total tells the talks apart. Exactly 10 means only the
    // second talk called back; 11 or 20 would mean that breaking off the first one had called too.
    talk->SetCallBack([this] { callbacks += 10; });
    talk->StartTalk("ふたつめ", true);
    EXPECT_EQ(field->text, "ふたつめ");
    Tap();
    world.host.Step(1);
    EXPECT_EQ(callbacks, 10);
}

} // namespace
