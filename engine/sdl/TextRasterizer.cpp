/*
 * Finds a font file that covers Japanese, renders strings with it into GL textures and keeps the
 * results for reuse. Init has to run first: while no font file is set, Font gives null and its
 * callers fall back to a blank line or to sizes derived from the pixel size. Measuring and
 * rendering share the faces Font opens. Line stamps its entries with the frame counter that
 * EndFrame advances, and EndFrame drops the stale ones. Line, EndFrame and the destructor make GL
 * calls, so the context must be current for them.
 */
#include "engine/sdl/TextRasterizer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/log/Log.h"
#include "engine/sdl/GLTextureUnit.h"

namespace engine::sdl {

namespace {

constexpr uint64_t kKeepFrames = 180;
constexpr int kMinSize = 4;
constexpr int kMaxSize = 512;

// The first font file fontconfig gives for the pattern whose family is really the one asked for.
std::string MatchFamily(FcConfig* config, const char* family, bool requireFamily) {
    std::string out;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pat) return out;
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    // Fontconfig answers with the nearest font it has, even for a family that is not installed, so
    // the result is checked below before it is accepted.
    FcPattern* match = FcFontMatch(config, pat, &result);
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* got = nullptr;
        FcLangSet* langs = nullptr;
        const bool hasFile = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
        const bool hasFamily = FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch;
        const bool japanese = FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                              FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
        std::string gotFamily = hasFamily ? reinterpret_cast<const char*>(got) : "";
        const bool familyOk = !requireFamily || gotFamily.find(family) != std::string::npos;
        // The strings belong to the match pattern, so the path is copied out before the pattern is
        // destroyed.
        if (hasFile && japanese && familyOk) out = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return out;
}

} // namespace

std::string TextRasterizer::FindJapaneseFont() {
    // A private configuration, dropped after the look-up: nothing else in the program needs fontconfig.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string file;
    for (const char* family : {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "Noto Sans JP"}) {
        file = MatchFamily(config, family, true);
        if (!file.empty()) break;
    }
    // Else any font that covers Japanese.
    if (file.empty()) file = MatchFamily(config, "sans-serif", false);
    FcConfigDestroy(config);
    return file;
}

TextRasterizer::TextRasterizer() = default;

TextRasterizer::~TextRasterizer() {
    for (auto& [key, c] : m_lines)
        if (c.line.texture) glDeleteTextures(1, &c.line.texture);
    // Faces must be closed before TTF_Quit shuts the library down.
    for (auto& [style, f] : m_fonts)
        TTF_CloseFont(f.font);
    if (m_started) TTF_Quit();
}

bool TextRasterizer::Init() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    // Set before the font search, so the destructor balances TTF_Init even when Init fails further
    // on.
    m_started = true;
    m_fontFile = FindJapaneseFont();
    if (m_fontFile.empty()) {
        Log::Error(
            "no Japanese font found (install fonts-ipafont-gothic or fonts-noto-cjk); texts stay blank");
        return false;
    }
    // Opening one plain face proves the file usable; the face stays in m_fonts for later calls.
    if (!Font(24, false, false)) {
        Log::Error("the font " + m_fontFile + " could not be opened; texts stay blank");
        m_fontFile.clear();
        return false;
    }
    Log::Info("font: " + m_fontFile);
    return true;
}

// The face is shared by every size of its style, so the returned pointer has the requested size
// only until the next call for that style with another size. Finish with it before asking again.
TTF_Font* TextRasterizer::Font(int pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    auto it = m_fonts.find(style);
    if (it == m_fonts.end()) {
        if (m_fontFile.empty()) return nullptr;
        TTF_Font* f = TTF_OpenFont(m_fontFile.c_str(), pixelSize);
        if (!f) return nullptr;
        TTF_SetFontStyle(f, style);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        return m_fonts.emplace(style, OpenFont{f, pixelSize}).first->second.font;
    }
    OpenFont& open = it->second;
    if (open.size != pixelSize) {
        if (TTF_SetFontSize(open.font, pixelSize) != 0) {
            // Sizes are clamped to at least 4, so 0 never equals a request and forces a new
            // attempt.
            open.size = 0; // tried again next time
            return nullptr;
        }
        open.size = pixelSize;
    }
    return open.font;
}

glm::ivec2 TextRasterizer::Metrics(int pixelSize) {
    const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
    if (auto it = m_metrics.find(size); it != m_metrics.end()) return it->second;
    TTF_Font* f = Font(size, false, false);
    // This fallback is not stored, so real metrics are used once a face can be had.
    if (!f) return {pixelSize, pixelSize};
    return m_metrics.emplace(size, glm::ivec2(TTF_FontHeight(f), TTF_FontAscent(f))).first->second;
}

int TextRasterizer::Advance(char32_t cp, int pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    // Code point in the low 32 bits, italic in bit 32, bold in bit 33, size from bit 40 up. Bold
    // 'A' at 24 pixels is 24 << 40 | 1 << 33 | 0x41, so no two combinations collide.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 40) | (static_cast<uint64_t>(bold) << 33) |
                         (static_cast<uint64_t>(italic) << 32) | static_cast<uint64_t>(cp);
    auto it = m_advances.find(key);
    if (it != m_advances.end()) return it->second;
    TTF_Font* f = Font(pixelSize, bold, italic);
    int adv = pixelSize / 2;
    if (f) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0;
        if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0)
            adv = pixelSize / 2;
    }
    m_advances.emplace(key, adv);
    return adv;
}

int TextRasterizer::LineHeight(int pixelSize) {
    return Metrics(pixelSize).x;
}

int TextRasterizer::Ascent(int pixelSize) {
    return Metrics(pixelSize).y;
}

glm::ivec2 TextRasterizer::Measure(const std::string& utf8, int pixelSize, bool bold, bool italic) {
    TTF_Font* f = Font(pixelSize, bold, italic);
    if (!f) return {0, pixelSize};
    int w = 0, h = 0;
    if (!utf8.empty()) TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
    // Empty text has zero width but keeps the full line height.
    return {w, TTF_FontHeight(f)};
}

// The reference stays good while other lines are added, since the map does not move its elements,
// but ends when EndFrame drops the entry. Failures return the shared empty line and are not
// cached, so the next call tries again.
const TextLine& TextRasterizer::Line(const std::string& utf8, int pixelSize, bool bold, bool italic) {
    if (utf8.empty()) return m_empty;
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    std::string key;
    key.reserve(utf8.size() + 8);
    // The size's digits end at the first style mark and the marks have fixed width, so the text
    // cannot blur into them: bold "Hi" at 24 gives "24b-Hi".
    key += std::to_string(pixelSize);
    key += bold ? 'b' : '-';
    key += italic ? 'i' : '-';
    key += utf8;
    auto it = m_lines.find(key);
    if (it != m_lines.end()) {
        it->second.lastUsed = m_frame;
        return it->second.line;
    }
    TTF_Font* f = Font(pixelSize, bold, italic);
    if (!f) return m_empty;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return m_empty;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0); // bytes R, G, B, A
    SDL_FreeSurface(s);
    if (!rgba) return m_empty;
    // Rows top-down from SDL; flip so the texture's v = 0 is the bottom like every other texture.
    std::vector<uint8_t> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    // Copied row by row because the surface's pitch may be wider than its pixels. With 30 rows,
    // source row 0 lands in row 29.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[static_cast<size_t>(rgba->h - 1 - y) * row],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, row);
    CachedLine c;
    c.line.width = rgba->w;
    c.line.height = rgba->h;
    c.lastUsed = m_frame;
    SDL_FreeSurface(rgba);
    glGenTextures(1, &c.line.texture);
    const TextureUploadScope upload(c.line.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, c.line.width, c.line.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 px.data());
    // There are no mipmaps, and GL's default minifying filter would treat the texture as
    // incomplete without them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // From here the map entry owns the texture.
    return m_lines.emplace(std::move(key), c).first->second.line;
}

void TextRasterizer::EndFrame() {
    ++m_frame;
    // Sweeps only every 60th frame, so a line can outlive the limit a little: last used at frame
    // 60, it is exactly 180 old at frame 240, stays, and goes at 300.
    if (m_frame % 60 != 0) return;
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        if (m_frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.line.texture) glDeleteTextures(1, &it->second.line.texture);
            it = m_lines.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::sdl
