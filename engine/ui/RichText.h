#pragma once
// The minimal rich text the game's labels use: <color=#rrggbb> / <color=#rrggbbaa> / <color=name>
// and <size=n>, each closed by </color> and </size>; tags nest. Anything else stays literal text,
// a stray closing tag included. "&lt;" and "&amp;" stand for '<' and '&' so that escaped user text
// can never open a tag.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine::ui {

struct TextRun {
    std::string text; // UTF-8, tags removed
    glm::vec4 color{1.0f};
    float size = 0.0f;
    bool operator==(const TextRun&) const = default;
};

// Runs of equal style in order; unclosed tags last to the end of the text.
std::vector<TextRun> ParseRichText(std::string_view text, const glm::vec4& baseColor, float baseSize);
// The text as shown, without tags.
std::string StripRichText(std::string_view text);
// Makes user text show as typed inside a rich text label.
std::string EscapeRichText(std::string_view userText);
// Characters shown (tags and entities not counted).
size_t RichTextVisibleLength(std::string_view text);
// The text cut after `visibleChars` shown characters, tags before the cut kept (typewriter effects).
std::string RichTextPrefix(std::string_view text, size_t visibleChars);

// "#rgb" style parsing used by the colour tag: #rrggbb or #rrggbbaa, or a few names
// (red, green, blue, white, black, yellow, cyan, magenta, grey/gray, orange, purple).
bool ParseColor(std::string_view value, glm::vec4& out);

} // namespace engine::ui
