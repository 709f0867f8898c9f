#include "content/resources/StandInPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace content {

namespace {
// As Texture::SetPixel stores a channel.
uint8_t ToByte(float _v) {
    return static_cast<uint8_t>(std::clamp(_v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

StandInPainter::StandInPainter(int _width, int _height, std::string _name)
    : m_texture(engine::Texture::Create(_width, _height, std::move(_name))) {
    m_texture->Fill(engine::colors::clear);
    // The list keeps its size from here on.
    m_pixels = m_texture->MutablePixels().data();
}

// Works on the bytes in place with the arithmetic of GetPixel and SetPixel, so the pictures stay
// the same to the bit; every shape comes through here once a pixel.
void StandInPainter::Blend(int _x, int _y, const engine::Color& _c) {
    if (_x < 0 || _y < 0 || _x >= Width() || _y >= Height()) return;
    uint8_t* px = m_pixels + (static_cast<size_t>(_y) * Width() + _x) * 4;
    // Fully opaque ink leaves nothing of what is under it: the sum below comes to the ink itself.
    if (_c.a == 1.0f) {
        if (_c != m_ink) {
            m_ink = _c;
            m_inkBytes = {ToByte(_c.r), ToByte(_c.g), ToByte(_c.b), 255};
        }
        std::copy(m_inkBytes.begin(), m_inkBytes.end(), px);
        return;
    }
    const engine::Color under = engine::ColorFromBytes(px[0], px[1], px[2], px[3]);
    const float a = _c.a + under.a * (1.0f - _c.a);
    if (a <= 0.0f) return;
    const glm::vec3 rgb = (glm::vec3(_c) * _c.a + glm::vec3(under) * under.a * (1.0f - _c.a)) / a;
    px[0] = ToByte(rgb.r);
    px[1] = ToByte(rgb.g);
    px[2] = ToByte(rgb.b);
    px[3] = ToByte(a);
}

void StandInPainter::Fill(const engine::Color& _c) {
    m_texture->Fill(_c);
}

void StandInPainter::VerticalGradient(const engine::Color& _bottom, const engine::Color& _top) {
    for (int y = 0; y < Height(); ++y) {
        const float t = Height() > 1 ? static_cast<float>(y) / static_cast<float>(Height() - 1) : 0.0f;
        const engine::Color c = _bottom + (_top - _bottom) * t;
        const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        uint8_t* row = m_pixels + static_cast<size_t>(y) * Width() * 4;
        for (int x = 0; x < Width(); ++x)
            std::copy(px, px + 4, row + static_cast<size_t>(x) * 4);
    }
}

void StandInPainter::Rect(float _x0, float _y0, float _x1, float _y1, const engine::Color& _c) {
    // Corners may come in either order, and the box grows to whole pixels: 1.2 to 3.5 covers
    // columns 1, 2 and 3.
    const int x0 = static_cast<int>(std::floor(std::min(_x0, _x1)));
    const int x1 = static_cast<int>(std::ceil(std::max(_x0, _x1)));
    const int y0 = static_cast<int>(std::floor(std::min(_y0, _y1)));
    const int y1 = static_cast<int>(std::ceil(std::max(_y0, _y1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            Blend(x, y, _c);
}

void StandInPainter::Circle(float _cx, float _cy, float _r, const engine::Color& _c) {
    Ellipse(_cx, _cy, _r, _r, _c);
}

void StandInPainter::Ellipse(float _cx, float _cy, float _rx, float _ry, const engine::Color& _c) {
    if (_rx <= 0.0f || _ry <= 0.0f) return;
    // The extra pixel on both sides makes up for the casts, which truncate toward zero; the test
    // inside decides the real shape.
    for (int y = static_cast<int>(_cy - _ry) - 1; y <= static_cast<int>(_cy + _ry) + 1; ++y)
        for (int x = static_cast<int>(_cx - _rx) - 1; x <= static_cast<int>(_cx + _rx) + 1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - _cx) / _rx;
            const float dy = (static_cast<float>(y) + 0.5f - _cy) / _ry;
            if (dx * dx + dy * dy <= 1.0f) Blend(x, y, _c);
        }
}

void StandInPainter::Line(glm::vec2 _a, glm::vec2 _b, float _width, const engine::Color& _c) {
    const float r = _width * 0.5f;
    const glm::vec2 lo = glm::min(_a, _b) - glm::vec2(r + 1.0f);
    const glm::vec2 hi = glm::max(_a, _b) + glm::vec2(r + 1.0f);
    const glm::vec2 ab = _b - _a;
    const float len2 = glm::dot(ab, ab);
    for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y)
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Position of the pixel centre projected onto the segment, from 0 at _a to 1 at _b.
            // Clamping it measures distance to the nearer end beyond the segment, which rounds the
            // ends; a zero-length line keeps t at 0 and becomes a disc.
            const float t = len2 > 0.0f ? std::clamp(glm::dot(p - _a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            if (glm::length(p - (_a + ab * t)) <= r) Blend(x, y, _c);
        }
}

void StandInPainter::Polygon(const std::vector<glm::vec2>& _points, const engine::Color& _c) {
    if (_points.size() < 3) return;
    glm::vec2 lo = _points[0], hi = _points[0];
    for (const auto& p : _points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Even-odd at each pixel centre, a row at a time: where each edge crosses the row depends on the
    // row alone, so it is worked out once a row rather than once a pixel.
    std::vector<float> crossings;
    crossings.reserve(_points.size());
    for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        crossings.clear();
        for (size_t i = 0, j = _points.size() - 1; i < _points.size(); j = i++) {
            const glm::vec2& a = _points[i];
            const glm::vec2& b = _points[j];
            if ((a.y > py) != (b.y > py)) crossings.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
        }
        if (crossings.empty()) continue;
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            bool inside = false;
            for (float cx : crossings)
                if (px < cx) inside = !inside;
            if (inside) Blend(x, y, _c);
        }
    }
}

void StandInPainter::Outline(const engine::Color& _c) {
    // Straight from the alpha bytes, a row at a time: this runs over every pixel of every picture.
    // A clear pixel joins the rim when one of its eight neighbours is more than half covered.
    const int w = Width(), h = Height();
    const size_t stride = static_cast<size_t>(w) + 2;
    // Per row, with a clear border: more than half covered (alpha > 0.5 is 128 and up as a byte),
    // then that spread one pixel sideways.
    std::vector<uint8_t> solid(stride * (h + 2), 0), wide(stride * (h + 2), 0);
    for (int y = 0; y < h; ++y) {
        const uint8_t* px = m_pixels + static_cast<size_t>(y) * w * 4;
        uint8_t* row = &solid[(y + 1) * stride + 1];
        for (int x = 0; x < w; ++x)
            row[x] = px[x * 4 + 3] >= 128;
        uint8_t* out = &wide[(y + 1) * stride + 1];
        for (int x = 0; x < w; ++x)
            out[x] = row[x - 1] | row[x] | row[x + 1];
    }
    const uint8_t ink[4] = {ToByte(_c.r), ToByte(_c.g), ToByte(_c.b), ToByte(_c.a)};
    std::vector<size_t> rim; // set after the scan, so new rim pixels do not grow the rim
    for (int y = 0; y < h; ++y) {
        const uint8_t* below = &wide[static_cast<size_t>(y) * stride + 1];
        const uint8_t* row = below + stride;
        const uint8_t* above = row + stride;
        const uint8_t* px = m_pixels + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x)
            if (px[x * 4 + 3] == 0 && (below[x] | row[x] | above[x]))
                rim.push_back((static_cast<size_t>(y) * w + x) * 4);
    }
    for (size_t i : rim)
        std::copy(ink, ink + 4, m_pixels + i);
}

// The caller shares the painter's own texture, so drawing after this call would still change it.
std::shared_ptr<engine::Texture> StandInPainter::Finish() {
    m_texture->Apply();
    return m_texture;
}

std::shared_ptr<engine::Texture> PaintedLater(int _width, int _height, std::string _name,
                                              std::function<void(StandInPainter&)> _paint) {
    return engine::Texture::Deferred(_width, _height, _name, [_width, _height, _name, _paint] {
        StandInPainter p(_width, _height, _name);
        _paint(p);
        return p.Finish();
    });
}

// Factors above 1 lighten, with each channel capped: 0.85 * 1.35 is about 1.15 and becomes 1.
// Alpha is kept.
engine::Color Shade(const engine::Color& _c, float _factor) {
    return engine::Color(glm::clamp(glm::vec3(_c) * _factor, 0.0f, 1.0f), _c.a);
}

} // namespace content
