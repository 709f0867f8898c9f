#pragma once
// Lines of text drawn by SDL2_ttf into GL textures (white on clear, tinted when drawn), in the
// Japanese font fontconfig finds. Lines are cached and dropped when unused for a while.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

struct TextLine {
    GLuint texture = 0;
    int width = 0;  // pixels
    int height = 0; // pixels (the font's line height)
};

class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Finds and opens the font; false (logged) when no usable font exists, and text then draws nothing.
    bool Init();
    const std::string& fontFile() const { return m_fontFile; }

    // A rendered line; texture 0 for an empty line or when no font is open.
    const TextLine& Line(const std::string& utf8, int pixelSize, bool bold = false, bool italic = false);
    // Width and line height in pixels without rendering.
    glm::ivec2 Measure(const std::string& utf8, int pixelSize, bool bold = false, bool italic = false);
    // Horizontal advance of one character in pixels (for wrapping; kerning left out).
    int Advance(char32_t codepoint, int pixelSize, bool bold = false, bool italic = false);
    int LineHeight(int pixelSize);
    int Ascent(int pixelSize);

    // Call once per frame: forgets lines unused for a few seconds.
    void EndFrame();

    // The font file fontconfig matches for Japanese text (IPAGothic or Noto Sans CJK JP preferred).
    static std::string FindJapaneseFont();

private:
    TTF_Font* Font(int pixelSize, bool bold, bool italic);
    glm::ivec2 Metrics(int pixelSize);

    struct CachedLine {
        TextLine line;
        uint64_t lastUsed = 0;
    };
    std::string m_fontFile;
    bool m_started = false;
    // One face per style, set to the size in use: every size of its own held a copy of the font's
    // tables, some 300 KB of a Japanese font each. Lines, advances and metrics are cached per size,
    // so a switch is rare.
    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    std::map<int, OpenFont> m_fonts;               // by style
    std::unordered_map<int, glm::ivec2> m_metrics; // by size: line height, ascent
    std::unordered_map<std::string, CachedLine> m_lines;
    std::unordered_map<uint64_t, int> m_advances; // (size, style, codepoint)
    uint64_t m_frame = 0;
    TextLine m_empty;
};

} // namespace engine::sdl
