/*
 * Converts between UTF-8 bytes and code points, with Utf8Next as the one decoder behind counting,
 * decoding, truncating and removing characters. Sharing it keeps them agreed on what one character
 * is, broken bytes included. It advances the index by at least one byte per call, so the loops
 * over a text end on any input.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {

// i must be below s.size(), as the first byte is read without a check.
char32_t Utf8Next(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Skips only the lead byte, so characters right after a broken sequence survive: E2 41
            // 42 gives U+FFFD, then A and B.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, surrogates and values past the end of Unicode. C0 80 would decode to
    // 0, below the two-byte minimum of 0x80.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(len);
    return cp;
}

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n)
        Utf8Next(s, i);
    return n;
}

std::vector<char32_t> Utf8Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();)
        out.push_back(Utf8Next(s, i));
    return out;
}

void Utf8Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8Truncate(std::string_view s, size_t maxChars) {
    size_t i = 0;
    for (size_t n = 0; n < maxChars && i < s.size(); ++n)
        Utf8Next(s, i);
    return std::string(s.substr(0, i));
}

void Utf8PopBack(std::string& s) {
    if (s.empty()) return;
    // Walk back over continuation bytes, but never further than one full sequence.
    size_t start = s.size() - 1;
    int steps = 0;
    while (start > 0 && steps < 3 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
        --start;
        ++steps;
    }
    // For the letter a followed by E2 82 AC, start has walked from 3 to 1 and the probe ends at 4,
    // the size, so all three bytes go.
    size_t probe = start;
    Utf8Next(s, probe);
    // A broken tail decodes as a single byte; drop only that byte then.
    s.erase(probe == s.size() ? start : s.size() - 1);
}

} // namespace engine::ui
