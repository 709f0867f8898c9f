/*
 * Cuts a text down to its first visible characters for a typewriter effect, stepping through raw
 * bytes. Length and Prefix share the same step: a recognised tag is passed over whole, otherwise
 * one code point is counted. At turns progress into a count with Length, gets the typed part from
 * Prefix and adds the tail of the old text. Nothing is kept between calls.
 */
#include "engine/tween/TextTyping.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

struct Tag {
    size_t length = 0; // bytes, 0 when the text at this point is no tag
    bool closing = false;
    // Points into the text given to ReadTag, so it lives no longer than that text.
    std::string_view name;
};

// Tags the UI text understands; anything else between angle brackets is plain text.
Tag ReadTag(std::string_view text, size_t i) {
    if (text[i] != '<') return {};
    const size_t end = text.find('>', i + 1);
    if (end == std::string_view::npos) return {};
    std::string_view body = text.substr(i + 1, end - i - 1);
    Tag tag;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    // The name ends at '=', so color=red reads as color. Without one, find returns npos and the
    // whole body is the name.
    const size_t nameEnd = std::min(body.find('='), body.size());
    const std::string_view name = body.substr(0, nameEnd);
    if (name != "color" && name != "size" && name != "b" && name != "i") return {};
    if (tag.closing && nameEnd != body.size()) return {};
    tag.name = name;
    tag.length = end - i + 1;
    return tag;
}

} // namespace

// Returns at least 1, so the callers' loops advance even over broken bytes; i must lie inside the
// text.
size_t TextTyping::CodePointLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t n = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        n = 4;
    else if (lead >= 0xE0)
        n = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC0)
        n = 2;
    if (i + n > text.size()) return 1;
    // A continuation byte has 10 as its top two bits; anything else breaks the sequence and only
    // the lead byte is taken.
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

int TextTyping::Length(std::string_view text, bool richText) {
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        if (richText) {
            const Tag tag = ReadTag(text, i);
            if (tag.length) {
                i += tag.length;
                continue;
            }
        }
        i += CodePointLength(text, i);
        ++count;
    }
    return count;
}

std::string TextTyping::Prefix(std::string_view text, int count, bool richText) {
    std::string out;
    std::vector<std::string_view> open;
    int shown = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (richText) {
            const Tag tag = ReadTag(text, i);
            if (tag.length) {
                // Tags right after the last shown character still belong to it (a closing tag, say).
                if (shown >= count && !tag.closing) break;
                out.append(text.substr(i, tag.length));
                if (!tag.closing)
                    open.push_back(tag.name);
                else if (!open.empty() && open.back() == tag.name)
                    open.pop_back();
                i += tag.length;
                continue;
            }
        }
        if (shown >= count) break;
        const size_t n = CodePointLength(text, i);
        out.append(text.substr(i, n));
        i += n;
        ++shown;
    }
    // Tags still open are closed innermost first: b opened before i ends with i closed, then b.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        out += "</";
        out.append(*it);
        out += '>';
    }
    return out;
}

std::string TextTyping::At(std::string_view from, std::string_view to, float t, bool richText) {
    const int total = Length(to, richText);
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // The small addend lifts a product that float rounding left just under a whole number; 0.4 of
    // 5 characters gives 2.
    const int count = clamped >= 1.0f ? total : static_cast<int>(std::floor(clamped * total + 1e-4f));
    std::string out = Prefix(to, count, richText);
    if (from.empty()) return out;
    // The rest of the old text, past as many characters as are typed so far.
    int skipped = 0;
    // Typing hello over goodbye at 0.4 skips 2 characters here and yields heodbye.
    size_t i = 0;
    while (i < from.size() && skipped < count) {
        i += CodePointLength(from, i);
        ++skipped;
    }
    if (i < from.size()) out.append(from.substr(i));
    return out;
}

} // namespace engine
