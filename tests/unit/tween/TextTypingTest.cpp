/*
 * Pins down the string side of a typing effect: how many characters a text has, what its first n
 * look like, and what stands on screen at a progress from 0 to 1. The tests are pure calls without
 * a scene or clock. Counting and cutting must agree on what one character is, since the cut at a
 * count is what gets shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/TextTyping.h"

using namespace engine;

namespace {

TEST(TextTypingTest, CountsAndCutsWholeCodePoints) {
    const std::string text = "島へé!🌴";
    EXPECT_EQ(TextTyping::Length(text, false), 5);
    EXPECT_EQ(TextTyping::Prefix(text, 0, false), "");
    EXPECT_EQ(TextTyping::Prefix(text, 1, false), "島");
    EXPECT_EQ(TextTyping::Prefix(text, 3, false), "島へé");
    EXPECT_EQ(TextTyping::Prefix(text, 5, false), text);
    EXPECT_EQ(TextTyping::Prefix(text, 99, false), text);
}

TEST(TextTypingTest, BrokenBytesCountAsOneCharacterEach) {
    // The literal is split because a hex escape swallows following hex digits, and b is one. E3 81
    // lacks its third byte, so both count alone: 5 in all.
    const std::string text = "a\xE3\x81"
                             "b\xFF";
    EXPECT_EQ(TextTyping::Length(text, false), 5);
    EXPECT_EQ(TextTyping::Prefix(text, 2, false), "a\xE3");
}

TEST(TextTypingTest, RichTextTagsAreWholeAndClosed) {
    const std::string text = "あ<color=#FF0000>いう</color>え";
    EXPECT_EQ(TextTyping::Length(text, true), 4);
    // 4 letters, 15 for the opening tag and 8 for the closing one.
    EXPECT_EQ(TextTyping::Length(text, false), 27) << "without rich text the tags are typed too";
    EXPECT_EQ(TextTyping::Prefix(text, 1, true), "あ");
    EXPECT_EQ(TextTyping::Prefix(text, 2, true), "あ<color=#FF0000>い</color>");
    EXPECT_EQ(TextTyping::Prefix(text, 3, true), "あ<color=#FF0000>いう</color>");
    EXPECT_EQ(TextTyping::Prefix(text, 4, true), text);
    EXPECT_EQ(TextTyping::Length("1 <3 2 > 0", true), 10) << "unknown tags are plain text";
}

TEST(TextTypingTest, TypingReplacesTheOldTextCharacterByCharacter) {
    EXPECT_EQ(TextTyping::At("", "こんにちは", 0.0f, true), "");
    EXPECT_EQ(TextTyping::At("", "こんにちは", 0.4f, true), "こん");
    // 0.99 of 5 characters is 4.95, cut down to 4.
    EXPECT_EQ(TextTyping::At("", "こんにちは", 0.99f, true), "こんにち");
    EXPECT_EQ(TextTyping::At("", "こんにちは", 1.0f, true), "こんにちは");
    EXPECT_EQ(TextTyping::At("abcdef", "XYZ", 1.0f / 3.0f, true), "Xbcdef");
    EXPECT_EQ(TextTyping::At("abcdef", "XYZ", 1.0f, true), "XYZdef");
}

} // namespace
