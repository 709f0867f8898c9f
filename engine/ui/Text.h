#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

// A UI label. The host lays out and draws the glyphs; this holds what to show and how.
class Text : public Graphic {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    Text();

    std::string text; // UTF-8; "\n" breaks lines
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool richText = true; // show user text through EscapeRichText when this is on
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    // Best fit: the host shrinks the size (down to the minimum) until the text fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Styled runs to draw: the rich text parsed when richText is on, else one run of the whole text.
    std::vector<TextRun> Runs() const;
    // The text as shown (tags removed when rich text is on).
    std::string ShownText() const;
};

} // namespace engine::ui
