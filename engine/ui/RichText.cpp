/*
 * Reads a small markup of nested color and size tags plus two escapes. Walk is the one reader: it
 * keeps a stack of colours and a stack of sizes, and reports shown characters and applied tags to
 * its callbacks. Splitting into runs, counting and cutting a prefix all go through it, so they
 * agree on what is a tag and what is a character. Anything it does not recognise is shown as
 * typed. EscapeRichText prepares plain text so that Walk gives it back unchanged.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

enum class TagKind { OpenColor, CloseColor, OpenSize, CloseSize };

// color and size carry a value only for the kind that opens them; otherwise they keep their
// defaults.
struct Tag {
    TagKind kind;
    size_t length; // bytes of the whole tag
    glm::vec4 color{1.0f};
    float size = 0.0f;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v) {
    // The length test stops a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// A tag starting at text[i] == '<' and ending at text[close] == '>', or none when it is not one we know.
std::optional<Tag> ReadTag(std::string_view text, size_t i, size_t close) {
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(i + 1, close - i - 1);
    // Counts both brackets: for "<size=20>" at 0, close is 8, the body is "size=20" and the length
    // 9.
    const size_t length = close - i + 1;
    if (body == "/color") return Tag{TagKind::CloseColor, length};
    if (body == "/size") return Tag{TagKind::CloseSize, length};
    if (body.starts_with("color=")) {
        Tag t{TagKind::OpenColor, length};
        // A colour that cannot be read makes the whole tag plain text, so "<color=foo>" appears as
        // typed.
        if (!ParseColor(Unquote(body.substr(6)), t.color)) return std::nullopt;
        return t;
    }
    if (body.starts_with("size=")) {
        const std::string_view v = Unquote(body.substr(5));
        float size = 0.0f;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
        // from_chars stops at the first character it cannot use, so the end is checked too and
        // "20px" is refused. Writing the test as !(size > 0) also refuses NaN.
        if (ec != std::errc() || end != v.data() + v.size() || !(size > 0.0f)) return std::nullopt;
        Tag t{TagKind::OpenSize, length};
        t.size = size;
        return t;
    }
    return std::nullopt;
}

// Walks the text, calling onText(shownUtf8, rawBytes) for each shown character and
// onTag(tag, rawBytes) for each tag that takes effect.
template <class OnText, class OnTag>
void Walk(std::string_view text, const glm::vec4& baseColor, float baseSize, OnText&& onText, OnTag&& onTag) {
    // The first entry of each stack is the base style. Closing tags never pop it, so back() is
    // always valid.
    std::vector<glm::vec4> colors{baseColor};
    std::vector<float> sizes{baseSize};
    // The next '>' at or after i, found once per stretch: searching again from every '<' made long
    // runs of '<' without '>' quadratic.
    size_t nextClose = 0;
    bool closeKnown = false;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '<') {
            // A found '>' serves until i has passed it. Once the search has failed it is not
            // repeated, as no later '<' can have one either.
            if (!closeKnown || (nextClose != std::string_view::npos && nextClose < i)) {
                nextClose = text.find('>', i);
                closeKnown = true;
            }
            if (auto tag = ReadTag(text, i, nextClose)) {
                bool applies = true;
                switch (tag->kind) {
                case TagKind::OpenColor:
                    colors.push_back(tag->color);
                    break;
                case TagKind::OpenSize:
                    sizes.push_back(tag->size);
                    break;
                case TagKind::CloseColor:
                    // A closing tag with nothing open does not apply. It falls through to the
                    // plain character path, where its '<' is shown and the rest follows one
                    // character at a time.
                    applies = colors.size() > 1;
                    if (applies) colors.pop_back();
                    break;
                case TagKind::CloseSize:
                    applies = sizes.size() > 1;
                    if (applies) sizes.pop_back();
                    break;
                }
                if (applies) {
                    // Called after the stacks change, so the callback gets the style that holds
                    // from here on.
                    onTag(colors.back(), sizes.back(), text.substr(i, tag->length));
                    i += tag->length;
                    continue;
                }
            }
        } else if (c == '&') {
            // Shown as one character but four raw bytes. Only this escape and the one below are
            // known; "&gt;" stays as typed.
            if (text.substr(i).starts_with("&lt;")) {
                onText(std::string_view("<"), text.substr(i, 4), colors.back(), sizes.back());
                i += 4;
                continue;
            }
            if (text.substr(i).starts_with("&amp;")) {
                onText(std::string_view("&"), text.substr(i, 5), colors.back(), sizes.back());
                i += 5;
                continue;
            }
        }
        const size_t start = i;
        // Moves i past one whole character, so a multi-byte one reaches the callback in a single
        // piece.
        Utf8Next(text, i);
        const std::string_view ch = text.substr(start, i - start);
        onText(ch, ch, colors.back(), sizes.back());
    }
}

} // namespace

bool ParseColor(std::string_view v, glm::vec4& out) {
    if (!v.empty() && v[0] == '#') {
        const std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 1 for the six-digit form: "#FF8000" gives 1, 128 / 255 = 0.502, 0 and
        // alpha 1.
        float ch[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (size_t k = 0; k < hex.size() / 2; ++k) {
            const int hi = HexDigit(hex[k * 2]), lo = HexDigit(hex[k * 2 + 1]);
            // out is written only after all digits have passed, so a failed parse leaves it
            // untouched.
            if (hi < 0 || lo < 0) return false;
            ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    struct Named {
        std::string_view name;
        glm::vec4 color;
    };
    static const Named kNames[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},      {"lime", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
    };
    // Names must match exactly, case included: "Red" is not found.
    for (const Named& n : kNames)
        if (n.name == v) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, const glm::vec4& baseColor, float baseSize) {
    std::vector<TextRun> runs;
    Walk(
        text, baseColor, baseSize,
        [&](std::string_view shown, std::string_view, const glm::vec4& color, float size) {
            // A run starts only when the style really changes, so a tag that repeats the current
            // style does not split the text.
            if (runs.empty() || runs.back().color != color || runs.back().size != size)
                runs.push_back(TextRun{{}, color, size});
            runs.back().text += shown;
        },
        [](const glm::vec4&, float, std::string_view) {});
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& r : ParseRichText(text, glm::vec4(1.0f), 1.0f))
        out += r.text;
    return out;
}

std::string EscapeRichText(std::string_view userText) {
    std::string out;
    out.reserve(userText.size());
    // Going byte by byte is fine in UTF-8, where '<' and '&' never occur inside a longer
    // character. '&' has to be escaped as well, or a typed "&lt;" would be shown as "<".
    for (char c : userText) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// Counts what is seen, not bytes: "a&lt;b" is 3, and applied tags add nothing.
size_t RichTextVisibleLength(std::string_view text) {
    size_t n = 0;
    Walk(
        text, glm::vec4(1.0f), 1.0f,
        [&](std::string_view, std::string_view, const glm::vec4&, float) { ++n; },
        [](const glm::vec4&, float, std::string_view) {});
    return n;
}

// Copies the raw bytes, so tags and escapes survive and the result can be parsed again. Tags use
// <= to keep those right after the last visible character: "<color=red>ab</color>c" cut to 2 keeps
// "</color>". Cut to 1 it gives "<color=red>a", whose open colour simply runs to the end.
std::string RichTextPrefix(std::string_view text, size_t visibleChars) {
    std::string out;
    size_t n = 0;
    Walk(
        text, glm::vec4(1.0f), 1.0f,
        [&](std::string_view, std::string_view raw, const glm::vec4&, float) {
            if (n < visibleChars) out += raw;
            // Keeps counting past the limit, which is what drops the later tags.
            ++n;
        },
        [&](const glm::vec4&, float, std::string_view raw) {
            if (n <= visibleChars) out += raw;
        });
    return out;
}

} // namespace engine::ui
