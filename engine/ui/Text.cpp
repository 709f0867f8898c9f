/*
 * Gives a label's string as styled runs or as plain text, using the rich text parser only when
 * richText is on.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

Text::Text() {
    color = {50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
}

std::vector<TextRun> Text::Runs() const {
    const float size = static_cast<float>(fontSize);
    if (richText) return ParseRichText(text, color, size);
    // Empty plain text yields no runs, not one empty run.
    if (text.empty()) return {};
    return {TextRun{text, color, size}};
}

std::string Text::ShownText() const {
    return richText ? StripRichText(text) : text;
}

} // namespace engine::ui
