#pragma once
// Total parsers for text that comes from outside (save file, other players' swords): they never
// throw, and every number they give is bounded.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SafeParse {

// Decimal integer with an optional sign and surrounding blanks; nullopt for anything else,
// including numbers beyond 64 bits.
inline std::optional<int64_t> ParseInt64(std::string_view _text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!_text.empty() && isBlank(_text.front()))
        _text.remove_prefix(1);
    while (!_text.empty() && isBlank(_text.back()))
        _text.remove_suffix(1);
    if (_text.size() > 1 && _text.front() == '+') _text.remove_prefix(1);
    if (_text.empty()) return std::nullopt;
    int64_t value = 0;
    const char* end = _text.data() + _text.size();
    auto [ptr, ec] = std::from_chars(_text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A number clamped into [_min, _max]; nullopt when the text is no number.
inline std::optional<int> ParseIntClamped(std::string_view _text, int _min, int _max) {
    auto value = ParseInt64(_text);
    if (!value) return std::nullopt;
    return static_cast<int>(std::clamp<int64_t>(*value, _min, _max));
}

// A number inside [_min, _max]; nullopt when the text is no number or lies outside.
inline std::optional<int> ParseIntInRange(std::string_view _text, int _min, int _max) {
    auto value = ParseInt64(_text);
    if (!value || *value < _min || *value > _max) return std::nullopt;
    return static_cast<int>(*value);
}

// Splits on one separator character, keeping empty parts.
inline std::vector<std::string> Split(std::string_view _text, char _sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= _text.size(); ++i) {
        if (i == _text.size() || _text[i] == _sep) {
            parts.emplace_back(_text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Clamps a 64-bit sum into int.
inline int ClampToInt(int64_t _value) {
    return static_cast<int>(std::clamp<int64_t>(_value, INT32_MIN, INT32_MAX));
}

} // namespace SafeParse
