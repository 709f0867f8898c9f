#pragma once
// UTF-8 helpers for texts shown and typed in the UI. Character counts are code points, not bytes;
// a broken byte counts as one character and decodes as U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

size_t Utf8Length(std::string_view s);
std::vector<char32_t> Utf8Decode(std::string_view s);
void Utf8Append(std::string& out, char32_t cp);
// The first maxChars characters.
std::string Utf8Truncate(std::string_view s, size_t maxChars);
// Removes the last character (no-op on an empty string).
void Utf8PopBack(std::string& s);

// Decodes one character at s[i], advancing i; returns U+FFFD for a broken sequence (one byte consumed).
char32_t Utf8Next(std::string_view s, size_t& i);

} // namespace engine::ui
