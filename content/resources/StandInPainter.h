#pragma once
// A few shapes drawn into a procedural texture: enough for icons and sword pictures that read at
// card size. Coordinates are pixels with y = 0 at the bottom, as the texture stores them.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Texture.h"

namespace content {

class StandInPainter {
public:
    StandInPainter(int _width, int _height, std::string _name);

    void Fill(const engine::Color& _c);
    void VerticalGradient(const engine::Color& _bottom, const engine::Color& _top);
    void Rect(float _x0, float _y0, float _x1, float _y1, const engine::Color& _c);
    void Circle(float _cx, float _cy, float _r, const engine::Color& _c);
    void Ellipse(float _cx, float _cy, float _rx, float _ry, const engine::Color& _c);
    // A line with round ends, _width pixels thick.
    void Line(glm::vec2 _a, glm::vec2 _b, float _width, const engine::Color& _c);
    void Polygon(const std::vector<glm::vec2>& _points, const engine::Color& _c);
    // A darker rim around everything drawn so far, so light shapes read on light cards.
    void Outline(const engine::Color& _c);

    int Width() const { return m_texture->width(); }
    int Height() const { return m_texture->height(); }
    std::shared_ptr<engine::Texture> Finish();

private:
    void Blend(int _x, int _y, const engine::Color& _c);

    std::shared_ptr<engine::Texture> m_texture;
    uint8_t* m_pixels = nullptr; // the texture's, painted in place
    // The last opaque ink as bytes.
    engine::Color m_ink{-1.0f};
    std::array<uint8_t, 4> m_inkBytes{};
};

engine::Color Shade(const engine::Color& _c, float _factor);

// A picture painted only when a host first uploads or reads it; the host then frees the pixels it
// has uploaded, so painted art is not held twice.
std::shared_ptr<engine::Texture> PaintedLater(int _width, int _height, std::string _name,
                                              std::function<void(StandInPainter&)> _paint);

} // namespace content
