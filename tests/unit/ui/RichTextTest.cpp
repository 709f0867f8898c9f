/*
 * Checks the rich text functions, the Text component that uses them and the UTF-8 helpers. Parsing
 * turns a string into runs of text with a colour and size; stripping, escaping, visible length and
 * prefix have to agree with the parser about what counts as a tag. Lengths are in characters, not
 * bytes, which is why much of the sample text is Japanese.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

using namespace engine;
using namespace engine::ui;

namespace {

const glm::vec4 kBase{0.2f, 0.2f, 0.2f, 1.0f};
const glm::vec4 kRed{1, 0, 0, 1};

TEST(RichTextTest, ColourAndSizeTagsMakeRuns) {
    EXPECT_EQ(ParseRichText("攻撃力 <color=#ff0000>+5</color> 上昇", kBase, 30),
              (std::vector<TextRun>{{"攻撃力 ", kBase, 30}, {"+5", kRed, 30}, {" 上昇", kBase, 30}}));
    // Nested tags combine, so the inner run keeps size 40. The last two hex digits are alpha: 80
    // is 128, giving 128 / 255. Tags that close side by side leave no empty run between them.
    EXPECT_EQ(
        ParseRichText("<size=40>大<color=#00ff0080>緑</color></size>小", kBase, 30),
        (std::vector<TextRun>{{"大", kBase, 40}, {"緑", {0, 1, 0, 128.0f / 255.0f}, 40}, {"小", kBase, 30}}));
    EXPECT_EQ(ParseRichText("<color=red>x", kBase, 30),
              (std::vector<TextRun>{{"x", kRed, 30}})); // to the end
    EXPECT_EQ(ParseRichText("<color=\"#FF0000\">x</color>", kBase, 30),
              (std::vector<TextRun>{{"x", kRed, 30}}));
    EXPECT_TRUE(ParseRichText("", kBase, 30).empty());
}

TEST(RichTextTest, AnythingElseStaysLiteral) {
    const char* literal[] = {
        "<b>太字</b>",      // tags we do not support
        "</color>x",        // a closing tag with nothing open
        "<color=#ggg000>x", // a bad colour
        "<color=#ff00>x",   // wrong length
        "<size=0>x",        "<size=big>x",
        "a < b > c",      // plain comparison signs
        "<color=#ff0000", // never closed
    };
    // Rejected markup must come back as a single run in the base style, and stripping must leave
    // it untouched; no characters may be dropped.
    for (const char* text : literal) {
        EXPECT_EQ(ParseRichText(text, kBase, 30), (std::vector<TextRun>{{text, kBase, 30}})) << text;
        EXPECT_EQ(StripRichText(text), text);
    }
}

TEST(RichTextTest, EscapedUserTextShowsExactlyAsTyped) {
    // A typed "&lt;" is included because the ampersand must be escaped too, or it would be shown
    // as "<".
    const std::string typed[] = {"<color=#ff0000>hack</color>", "&lt;", "a&b", "<size=99>", "名前<>&amp;"};
    for (const std::string& t : typed) {
        EXPECT_EQ(ParseRichText(EscapeRichText(t), kBase, 30), (std::vector<TextRun>{{t, kBase, 30}})) << t;
        EXPECT_EQ(RichTextVisibleLength(EscapeRichText(t)), Utf8Length(t)) << t;
    }
    // Escaped text inside a real tag can neither close that tag nor open another, so the whole
    // name stays red at size 30.
    const std::string line = "<color=#ff0000>" + EscapeRichText("</color><size=80>") + "</color>";
    EXPECT_EQ(ParseRichText(line, kBase, 30), (std::vector<TextRun>{{"</color><size=80>", kRed, 30}}));
}

TEST(RichTextTest, PrefixCountsShownCharactersAndKeepsTags) {
    const std::string text = "あ<color=#ff0000>いう</color>え";
    EXPECT_EQ(RichTextVisibleLength(text), 4u);
    EXPECT_EQ(RichTextPrefix(text, 0), "");
    // The cut leaves the colour tag open, which the parser accepts by running it to the end of the
    // text. One character further the closing tag is included as well.
    EXPECT_EQ(RichTextPrefix(text, 2), "あ<color=#ff0000>い");
    EXPECT_EQ(RichTextPrefix(text, 3), "あ<color=#ff0000>いう</color>");
    EXPECT_EQ(RichTextPrefix(text, 10), text);
    // An entity counts as one shown character and is kept whole, never cut inside.
    EXPECT_EQ(RichTextPrefix("&lt;b", 1), "&lt;");
}

TEST(RichTextTest, TextComponentParsesOnlyWithRichTextOn) {
    Text t;
    t.text = "<color=#ff0000>赤</color>";
    t.fontSize = 24;
    ASSERT_EQ(t.Runs().size(), 1u);
    EXPECT_EQ(t.Runs()[0].color, kRed);
    EXPECT_EQ(t.ShownText(), "赤");
    // Runs and ShownText follow the new flag without any refresh call.
    t.richText = false;
    EXPECT_EQ(t.ShownText(), t.text);
    EXPECT_EQ(t.Runs()[0].text, t.text);
}

TEST(Utf8Test, CountsAndCutsByCharacter) {
    EXPECT_EQ(Utf8Length("サバイバー"), 5u);
    EXPECT_EQ(Utf8Truncate("サバイバー太郎", 5), "サバイバー");
    // The literal is split because a hex escape takes in every hex digit after it, and b is one.
    EXPECT_EQ(Utf8Length("a\xff"
                         "b"),
              3u); // a broken byte is one character
    // The last characters take four, three and two bytes, so each pop has to remove a whole
    // sequence.
    std::string s = "aé名😀";
    Utf8PopBack(s);
    EXPECT_EQ(s, "aé名");
    Utf8PopBack(s);
    EXPECT_EQ(s, "aé");
    s = "ab\xe5\x90"; // cut in the middle of a character: only the broken byte goes
    Utf8PopBack(s);
    EXPECT_EQ(s, "ab\xe5");
    std::string built;
    for (char32_t cp : Utf8Decode("名😀"))
        Utf8Append(built, cp);
    EXPECT_EQ(built, "名😀");
}

} // namespace
