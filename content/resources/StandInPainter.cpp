/*
 * Rasterises simple shapes on the CPU into one texture owned by the painter. The shape methods
 * test pixel centres or whole pixel ranges and send hits through Blend, which clips and
 * composites, while Fill, VerticalGradient and Outline overwrite pixels directly. Calls layer in
 * order, so later shapes cover earlier ones, and Outline belongs after the shapes because it reads
 * the alpha they left. Finish comes last and hands the texture out.
 */
#include "content/resources/StandInPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace content {

StandInPainter::StandInPainter(int _width, int _height, std::string _name)
    : m_texture(engine::Texture::Create(_width, _height, std::move(_name))) {
    // The canvas starts transparent because Outline tells empty pixels from drawn ones by their
    // alpha.
    m_texture->Fill(engine::colors::clear);
}

// Source-over compositing with straight alpha. White at alpha 0.5 over opaque black gives alpha 1
// and grey 0.5; over a clear pixel it gives alpha 0.5 and stays pure white, because the sum is
// divided by the resulting alpha.
void StandInPainter::Blend(int _x, int _y, const engine::Color& _c) {
    // Clipping here lets the shapes run past the canvas without checks of their own.
    if (_x < 0 || _y < 0 || _x >= Width() || _y >= Height()) return;
    const engine::Color under = m_texture->GetPixel(_x, _y);
    const float a = _c.a + under.a * (1.0f - _c.a);
    // Two fully transparent colours would otherwise divide by zero below.
    if (a <= 0.0f) return;
    const glm::vec3 rgb = (glm::vec3(_c) * _c.a + glm::vec3(under) * under.a * (1.0f - _c.a)) / a;
    m_texture->SetPixel(_x, _y, engine::Color(rgb, a));
}

void StandInPainter::Fill(const engine::Color& _c) {
    m_texture->Fill(_c);
}

void StandInPainter::VerticalGradient(const engine::Color& _bottom, const engine::Color& _top) {
    for (int y = 0; y < Height(); ++y) {
        // Dividing by Height() - 1 makes the top row exactly _top; a single row takes _bottom
        // instead of dividing zero by zero.
        const float t = Height() > 1 ? static_cast<float>(y) / static_cast<float>(Height() - 1) : 0.0f;
        const engine::Color c = _bottom + (_top - _bottom) * t;
        for (int x = 0; x < Width(); ++x)
            m_texture->SetPixel(x, y, c);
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
    for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y)
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            bool inside = false;
            // Even-odd test: each edge crossed to the right of the pixel centre flips the result,
            // so concave outlines work. j trails i and starts at the last point, which closes the
            // polygon.
            for (size_t i = 0, j = _points.size() - 1; i < _points.size(); j = i++) {
                const glm::vec2& a = _points[i];
                const glm::vec2& b = _points[j];
                // The first comparison also rules out horizontal edges, so b.y - a.y cannot be
                // zero in the division.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            if (inside) Blend(x, y, _c);
        }
}

// Rim pixels are collected first and painted afterwards; painting during the scan would make fresh
// rim pixels count as neighbours and spread the outline.
void StandInPainter::Outline(const engine::Color& _c) {
    std::vector<std::pair<int, int>> rim;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            // Pixels with any alpha are left alone, and only a neighbour above alpha 0.5 earns a
            // rim, so a faint glow gets none.
            if (m_texture->GetPixel(x, y).a > 0.0f) continue;
            bool next = false;
            for (int dy = -1; dy <= 1 && !next; ++dy)
                for (int dx = -1; dx <= 1 && !next; ++dx)
                    next = m_texture->GetPixel(x + dx, y + dy).a > 0.5f;
            if (next) rim.emplace_back(x, y);
        }
    for (auto [x, y] : rim)
        m_texture->SetPixel(x, y, _c);
}

// The caller shares the painter's own texture, so drawing after this call would still change it.
std::shared_ptr<engine::Texture> StandInPainter::Finish() {
    m_texture->Apply();
    return m_texture;
}

// Factors above 1 lighten, with each channel capped: 0.85 * 1.35 is about 1.15 and becomes 1.
// Alpha is kept.
engine::Color Shade(const engine::Color& _c, float _factor) {
    return engine::Color(glm::clamp(glm::vec3(_c) * _factor, 0.0f, 1.0f), _c.a);
}

} // namespace content
