/*
 * Turns styled runs of text into positioned pieces, each with one run's color and pixel size.
 * Build decodes the runs into glyphs, wraps them and measures the lines; LayoutText repeats it to
 * find a fitting size, then drops overflow, aligns and places. Glyph and line measures come from
 * the rasterizer in pixels and are divided by pixelsPerUnit, so layout happens in local units with
 * y pointing up. TextLayoutCache keeps results keyed by their inputs, and its EndFrame ages them
 * out.
 */
#include "engine/sdl/UITextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/TextRasterizer.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Utf8.h"

namespace engine::sdl {

namespace {

// One decoded character; run indexes the run list given to Build, from which size and color are
// looked up.
struct Glyph {
    char32_t cp = 0;
    int run = 0;
    float width = 0.0f; // local units
};

// The three measures stay 0 until Build's finish step fills them, after wrapping has settled which
// glyphs the line holds.
struct Line {
    std::vector<Glyph> glyphs;
    float width = 0.0f;
    float height = 0.0f; // local units, before line spacing
    float ascent = 0.0f;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}
// Closing marks never start a line; they hang at the end of the previous one.
bool IsClosingMark(char32_t c) {
    static constexpr char32_t marks[] = {U'。', U'、', U'，', U'．', U'」', U'』', U'）', U'！',
                                         U'？', U'ー', U'…',  U'っ', U'ゃ', U'ゅ', U'ょ', U'ッ',
                                         U'ャ', U'ュ', U'ョ', U',',  U'.',  U'!',  U'?',  U')'};
    for (char32_t m : marks)
        if (c == m) return true;
    return false;
}
// Latin letters and digits stay together when wrapping; everything else may break anywhere.
bool IsWordChar(char32_t c) {
    // The limit takes in more than Latin: anything below U+2E80 that is not a space counts,
    // punctuation included, so "end," wraps as one piece. 'é' (U+00E9) is a word character, 'あ'
    // (U+3042) is not.
    return c < 0x2E80 && !IsSpace(c);
}

int RasterSize(float size, float pixelsPerUnit) {
    // Bounds match the clamp in TextRasterizer, so the size measured is the size rendered. 13
    // units at 1.5 pixels per unit is 19.5 and rounds to 20.
    return std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), 4, 512);
}

struct Layout {
    std::vector<Line> lines;
    float height = 0.0f;
    float width = 0.0f;
};

Layout Build(const TextLayoutInput& in, const std::vector<ui::TextRun>& runs, float baseSize,
             TextRasterizer& raster) {
    // The floor keeps the divisions below finite when the scale is zero or negative.
    const float ppu = std::max(in.pixelsPerUnit, 1e-3f);
    std::vector<int> px(runs.size());
    for (size_t i = 0; i < runs.size(); ++i)
        px[i] = RasterSize(runs[i].size > 0.0f ? runs[i].size : baseSize, ppu);
    const int basePx = RasterSize(baseSize, ppu);

    Layout out;
    // There is always a last line to append to, so lines.back() is valid even for empty text.
    out.lines.emplace_back();
    auto finish = [&](Line& l) {
        float h = static_cast<float>(raster.LineHeight(basePx)) / ppu;
        float a = static_cast<float>(raster.Ascent(basePx)) / ppu;
        // A line without glyphs, such as a blank one between two newlines, takes the base font's
        // height. Otherwise the tallest run on the line decides.
        if (!l.glyphs.empty()) {
            h = a = 0.0f;
            for (const Glyph& g : l.glyphs) {
                h = std::max(h, static_cast<float>(raster.LineHeight(px[static_cast<size_t>(g.run)])) / ppu);
                a = std::max(a, static_cast<float>(raster.Ascent(px[static_cast<size_t>(g.run)])) / ppu);
            }
        }
        l.height = h;
        l.ascent = a;
        l.width = 0.0f;
        for (const Glyph& g : l.glyphs)
            l.width += g.width;
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            const char32_t cp = ui::Utf8Next(s, i);
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                out.lines.emplace_back();
                continue;
            }
            Glyph g{cp, static_cast<int>(r),
                    static_cast<float>(raster.Advance(cp, px[r], in.bold, in.italic)) / ppu};
            Line& line = out.lines.back();
            float w = 0.0f;
            for (const Glyph& x : line.glyphs)
                w += x.width;
            // Spaces and closing marks may run past the edge without causing a break, and a line's
            // first glyph is placed even if it is too wide, so every line makes progress. The 0.01
            // absorbs float rounding.
            if (in.wrap && !line.glyphs.empty() && w + g.width > in.rect.width + 0.01f && !IsSpace(cp) &&
                !IsClosingMark(cp)) {
                // Break after the last space, or before a run of latin word characters, or here.
                size_t cut = line.glyphs.size();
                if (IsWordChar(cp)) {
                    // Walks back to the start of the current word. With room for six equal glyphs,
                    // "ab cde" followed by 'f' gives k = 3: "cde" moves down and becomes "cdef".
                    // If k reaches 0 the word fills the whole line and is split here.
                    size_t k = line.glyphs.size();
                    while (k > 0 && IsWordChar(line.glyphs[k - 1].cp))
                        --k;
                    if (k > 0) cut = k;
                }
                Line next;
                next.glyphs.assign(line.glyphs.begin() + static_cast<long>(cut), line.glyphs.end());
                line.glyphs.resize(cut);
                // Spaces left at a wrapped end would count towards the width and shift centered or
                // right-aligned lines.
                while (!line.glyphs.empty() && IsSpace(line.glyphs.back().cp))
                    line.glyphs.pop_back();
                out.lines.push_back(std::move(next));
            }
            // Looked up afresh because the push_back above may have moved the lines and left the
            // reference dangling.
            out.lines.back().glyphs.push_back(g);
        }
    }
    for (Line& l : out.lines) {
        finish(l);
        out.width = std::max(out.width, l.width);
    }
    // Spacing applies between lines, not after the last: three lines of 20 at spacing 1.5 make 30
    // + 30 + 20 = 80.
    for (size_t i = 0; i < out.lines.size(); ++i)
        out.height += out.lines[i].height * (i + 1 < out.lines.size() ? in.lineSpacing : 1.0f);
    return out;
}

std::vector<ui::TextRun> ScaledRuns(const std::vector<ui::TextRun>& runs, float factor) {
    std::vector<ui::TextRun> out = runs;
    for (auto& r : out)
        r.size *= factor;
    return out;
}

} // namespace

std::vector<PlacedText> LayoutText(const TextLayoutInput& in, TextRasterizer& raster) {
    std::vector<PlacedText> placed;
    if (in.runs.empty()) return placed;
    float baseSize = static_cast<float>(std::max(1, in.fontSize));
    std::vector<ui::TextRun> runs = in.runs;
    Layout layout = Build(in, runs, baseSize, raster);
    if (in.bestFit) {
        const int hi = std::max(in.bestFitMin, in.bestFitMax);
        // Tries sizes downwards, so the first fit is the largest. If none fits, the smallest size
        // tried stays. When wrapping, only the height is tested, as Build has already broken lines
        // to the width.
        for (int size = hi; size >= std::max(1, in.bestFitMin); --size) {
            const float f = static_cast<float>(size) / baseSize;
            // Scales from the original runs each time so factors do not pile up: with font size
            // 20, a run of 30 tried at size 10 becomes 15.
            runs = ScaledRuns(in.runs, f);
            layout = Build(in, runs, static_cast<float>(size), raster);
            const bool fits =
                layout.height <= in.rect.height + 0.5f && (in.wrap || layout.width <= in.rect.width + 0.5f);
            if (fits) break;
        }
    }

    const float ppu = std::max(in.pixelsPerUnit, 1e-3f);
    const float hf = ui::HorizontalFraction(in.alignment);
    const float vf = ui::VerticalFractionFromTop(in.alignment);
    // Lines that do not fit are dropped (a quarter of a line's height is let go for tight labels);
    // the first line always shows.
    size_t shown = layout.lines.size();
    float shownHeight = layout.height;
    if (in.truncate) {
        float y = 0.0f;
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const float h = layout.lines[i].height;
            // With lines of 20, spacing 1 and a height of 50, the third starts at 40 and needs 40
            // + 15 = 55, so it is dropped and shownHeight is 40.
            if (i > 0 && y + h * 0.75f > in.rect.height) {
                shown = i;
                shownHeight = y;
                break;
            }
            y += h * in.lineSpacing;
        }
    }
    // A fraction of 0 puts the text at the top edge, 1 at the bottom. For y 0, height 100, text 40
    // and fraction 0.5, top is 100 - 60 * 0.5 = 70.
    const float top = in.rect.y + in.rect.height - (in.rect.height - shownHeight) * vf;
    float y = top;
    for (size_t li = 0; li < shown; ++li) {
        const Line& line = layout.lines[li];
        float x = in.rect.x + (in.rect.width - line.width) * hf;
        // All runs of a line share this baseline, so small text sits level with large text beside
        // it.
        const float baseline = y - line.ascent;
        size_t g = 0;
        while (g < line.glyphs.size()) {
            const int run = line.glyphs[g].run;
            std::string piece;
            float w = 0.0f;
            // Joins neighboring glyphs of the same run into one piece, to be drawn as a single
            // rasterized line.
            while (g < line.glyphs.size() && line.glyphs[g].run == run) {
                ui::Utf8Append(piece, line.glyphs[g].cp);
                w += line.glyphs[g].width;
                ++g;
            }
            const auto& r = runs[static_cast<size_t>(run)];
            PlacedText p;
            p.pixelSize = RasterSize(r.size > 0.0f ? r.size : baseSize, ppu);
            p.color = r.color;
            p.text = std::move(piece);
            const glm::ivec2 m = raster.Measure(p.text, p.pixelSize, in.bold, in.italic);
            const float asc = static_cast<float>(raster.Ascent(p.pixelSize)) / ppu;
            const float h = static_cast<float>(m.y) / ppu;
            // The rect's y is its lower edge: with baseline 50, ascent 16 and height 20 it spans
            // 46 to 66. Its width is the measured one, while x moves on by the summed advances
            // that wrapping and alignment used.
            p.rect = Rect{x, baseline + asc - h, static_cast<float>(m.x) / ppu, h};
            x += w;
            if (!p.text.empty()) placed.push_back(std::move(p));
        }
        y -= line.height * in.lineSpacing;
    }
    return placed;
}

const std::vector<PlacedText>& TextLayoutCache::Get(const TextLayoutInput& in, TextRasterizer& raster) {
    // The key holds every input field LayoutText reads, as raw bytes, so a field newly used there
    // must be added here too. The rasterizer is not part of it, so one cache should serve one
    // rasterizer.
    std::string key;
    key.reserve(128);
    auto add = [&key](float v) { key.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    add(static_cast<float>(in.fontSize));
    // Alignment has the low four bits and must stay below 16. Alignment 4 with bold and wrap gives
    // 4 + 16 + 64 = 84, small enough for a float to hold exactly.
    add(static_cast<float>(static_cast<int>(in.alignment) | (in.bold << 4) | (in.italic << 5) |
                           (in.wrap << 6) | (in.truncate << 7) | (in.bestFit << 8)));
    add(static_cast<float>(in.bestFitMin));
    add(static_cast<float>(in.bestFitMax));
    add(in.lineSpacing);
    add(in.rect.x);
    add(in.rect.y);
    add(in.rect.width);
    add(in.rect.height);
    add(in.pixelsPerUnit);
    for (const auto& r : in.runs) {
        add(r.size);
        for (int c = 0; c < 4; ++c)
            add(r.color[c]);
        key.append(r.text);
        key.push_back('\0');
    }
    auto it = m_entries.find(key);
    if (it == m_entries.end()) it = m_entries.emplace(std::move(key), Entry{LayoutText(in, raster), 0}).first;
    // Stamps hits and new entries alike, which keeps a layout in steady use from being dropped.
    it->second.lastUsed = m_frame;
    return it->second.placed;
}

void TextLayoutCache::EndFrame() {
    ++m_frame;
    if (m_frame % 60 != 0) return;
    // Runs only every 60th frame, so an unused layout lasts a little beyond 180 frames. References
    // returned by Get end with their entry.
    std::erase_if(m_entries, [this](const auto& kv) { return m_frame - kv.second.lastUsed > 180; });
}

} // namespace engine::sdl
