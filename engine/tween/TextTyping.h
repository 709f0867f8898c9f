#pragma once
// Typewriter text: characters are UTF-8 code points; with rich text, colour/size/bold/italic tags are
// shown whole and count as no characters.
#include <string>
#include <string_view>

namespace engine {

class TextTyping {
public:
    // Visible characters of the text.
    static int Length(std::string_view text, bool richText);
    // The first `count` visible characters, tags kept whole and any tag left open closed again.
    static std::string Prefix(std::string_view text, int count, bool richText);
    // What the text shows at progress t (0..1) of typing `to` over `from`: the first characters of `to`
    // followed by what remains of `from` beyond them.
    static std::string At(std::string_view from, std::string_view to, float t, bool richText);
    // Byte length of the UTF-8 sequence starting at text[i] (1 for a stray or broken byte).
    static size_t CodePointLength(std::string_view text, size_t i);
};

} // namespace engine
