#pragma once
// Lays out a UI label's styled runs in its rectangle: line breaks, wrapping (between words, or
// between any two characters in Japanese), best fit, vertical truncation and the nine alignments.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/TextMesh.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine::sdl {

class TextRasterizer;

struct TextLayoutInput {
    std::vector<ui::TextRun> runs;
    int fontSize = 14;
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool truncate = true;
    bool bestFit = false;
    int bestFitMin = 10;
    int bestFitMax = 40;
    Rect rect;                  // local rectangle
    float pixelsPerUnit = 1.0f; // how many screen pixels one local unit covers
};

struct PlacedText {
    std::string text;
    int pixelSize = 14; // raster size
    glm::vec4 color{1.0f};
    Rect rect; // local units: where the rendered line texture goes
};

std::vector<PlacedText> LayoutText(const TextLayoutInput& in, TextRasterizer& raster);

// Layouts kept between frames: a label that did not change is not measured again.
class TextLayoutCache {
public:
    const std::vector<PlacedText>& Get(const TextLayoutInput& in, TextRasterizer& raster);
    // Forgets layouts unused for a few seconds; once per frame.
    void EndFrame();

private:
    struct Entry {
        std::vector<PlacedText> placed;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Entry> m_entries;
    uint64_t m_frame = 0;
};

} // namespace engine::sdl
