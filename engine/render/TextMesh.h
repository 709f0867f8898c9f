#pragma once
// Text drawn in the 3D scene (damage numbers, floating words, a sword's legend).
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class TextMesh : public Renderer {
public:
    std::string text; // UTF-8; "\n" breaks lines
    float characterSize = 1.0f;
    int fontSize = 0; // 0 means the default size of 13
    Color color = colors::white;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool billboard = false; // turn to face the camera when drawn

    static constexpr int kDefaultFontSize = 13;
    int effectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    // Height of one line in local units: characterSize x fontSize / 10.
    float lineHeight() const { return characterSize * static_cast<float>(effectiveFontSize()) * 0.1f; }
};

} // namespace engine
