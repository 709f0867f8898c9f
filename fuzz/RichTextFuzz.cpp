// Rich-text markup on arbitrary bytes: parsing must not crash or stall, the runs must spell the
// stripped text, a prefix never shows more than asked, and escaped user text always shows exactly
// as typed (it can never open a tag).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/ui/RichText.h"

namespace {
void CheckAt(bool _ok, int _line) {
    if (_ok) return;
    std::fprintf(stderr, "RichTextFuzz: check at line %d failed\n", _line);
    std::abort();
}
#define Check(ok) CheckAt((ok), __LINE__)
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::ui;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto runs = ParseRichText(text, glm::vec4(1.0f), 20.0f);
    std::string joined;
    for (const TextRun& run : runs) {
        Check(!run.text.empty());
        Check(run.size > 0.0f);
        joined += run.text;
    }
    const std::string stripped = StripRichText(text);
    Check(joined == stripped);
    Check(stripped.size() <= text.size());

    const size_t visible = RichTextVisibleLength(text);
    Check(RichTextVisibleLength(RichTextPrefix(text, visible)) == visible);
    const size_t half = visible / 2;
    Check(RichTextVisibleLength(RichTextPrefix(text, half)) <= half);

    Check(StripRichText(EscapeRichText(text)) == text);
    Check(ParseRichText(EscapeRichText(text), glm::vec4(1.0f), 20.0f).size() <= 1);
    return 0;
}
