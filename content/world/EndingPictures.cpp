/*
 * Paints four ending pictures from gradients and simple shapes and registers each under its
 * texture path. Every painter fills the background first and then works from back to front, so the
 * order of the calls decides what covers what. Coordinates are pixels on a 256 x 256 canvas with y
 * growing upward.
 */
#include "content/world/EndingPictures.h"

#include <functional>
#include <string>

#include "content/resources/StandInPainter.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {
using engine::Color;
constexpr int SIZE = 256;

// Only the position and width vary; the heights are fixed to suit a waterline at y 70. The crown
// is painted last to hide the top of the trunk.
void Island(StandInPainter& _p, float _cx, float _w) {
    _p.Ellipse(_cx, 70, _w, 22, Color(0.93f, 0.86f, 0.55f, 1));
    _p.Ellipse(_cx, 80, _w * 0.7f, 16, Color(0.35f, 0.7f, 0.3f, 1));
    _p.Rect(_cx - 3, 80, _cx + 3, 130, Color(0.45f, 0.28f, 0.13f, 1));
    _p.Ellipse(_cx, 132, 30, 12, Color(0.2f, 0.55f, 0.25f, 1));
}

void Rescue(StandInPainter& _p) {
    _p.VerticalGradient(Color(0.1f, 0.4f, 0.75f, 1), Color(0.98f, 0.75f, 0.45f, 1));
    // The sea covers the lowest 70 rows of the gradient, and the island must come after it.
    _p.Rect(0, 0, SIZE, 70, Color(0.15f, 0.45f, 0.8f, 1));
    _p.Circle(190, 170, 26, Color(1.0f, 0.9f, 0.5f, 1));
    Island(_p, 80, 60);
    // The plane: fuselage, wings, tail.
    _p.Ellipse(150, 205, 40, 8, Color(0.95f, 0.95f, 0.97f, 1));
    // Both wings share the edge from x 140 to 165 at y 205, the fuselage's centre line.
    _p.Polygon({{140, 205}, {165, 205}, {150, 230}}, Color(0.85f, 0.85f, 0.9f, 1));
    _p.Polygon({{140, 205}, {165, 205}, {150, 182}}, Color(0.85f, 0.85f, 0.9f, 1));
    _p.Polygon({{112, 205}, {120, 205}, {110, 220}}, Color(0.85f, 0.2f, 0.2f, 1));
}

void AfterBoss(StandInPainter& _p) {
    _p.VerticalGradient(Color(0.25f, 0.1f, 0.05f, 1), Color(0.95f, 0.55f, 0.25f, 1));
    _p.Ellipse(128, 40, 130, 40, Color(0.5f, 0.4f, 0.25f, 1));
    // The fallen dinosaur on its side.
    _p.Ellipse(150, 70, 70, 26, Color(0.3f, 0.45f, 0.25f, 1));
    _p.Ellipse(225, 80, 24, 16, Color(0.3f, 0.45f, 0.25f, 1));
    // The tail runs left behind the player, who is painted afterwards and so stands in front.
    _p.Line({85, 70}, {40, 55}, 12, Color(0.3f, 0.45f, 0.25f, 1));
    // The player with the raised sword.
    _p.Rect(70, 60, 84, 110, Color(0.85f, 0.2f, 0.15f, 1));
    _p.Circle(77, 120, 10, Color(0.95f, 0.8f, 0.65f, 1));
    _p.Line({84, 110}, {100, 175}, 5, Color(0.8f, 0.85f, 0.95f, 1));
}

void Beasts(StandInPainter& _p) {
    _p.VerticalGradient(Color(0.02f, 0.05f, 0.04f, 1), Color(0.1f, 0.15f, 0.3f, 1));
    for (int i = 0; i < 7; ++i) {
        // Trees stand 38 apart but are 44 wide at the foot, so neighbours overlap by 6. The row
        // runs from -4 to 268, past both edges, and the heights cycle through 150, 160 and 170.
        const float x = 18.0f + 38.0f * static_cast<float>(i);
        _p.Polygon({{x - 22, 30}, {x + 22, 30}, {x, 150.0f + 10.0f * static_cast<float>(i % 3)}},
                   Color(0.05f, 0.2f, 0.1f, 1));
    }
    // Each entry is the midpoint of a pair, with one eye 7 pixels to either side.
    const glm::vec2 eyes[] = {{60, 90}, {120, 70}, {185, 100}, {220, 60}, {30, 55}};
    for (const auto& e : eyes) {
        _p.Circle(e.x - 7, e.y, 4, Color(1.0f, 0.85f, 0.1f, 1));
        _p.Circle(e.x + 7, e.y, 4, Color(1.0f, 0.85f, 0.1f, 1));
    }
    _p.Circle(200, 215, 16, Color(0.95f, 0.95f, 0.85f, 1));
}

void DayLimit(StandInPainter& _p) {
    _p.VerticalGradient(Color(0.05f, 0.05f, 0.15f, 1), Color(0.4f, 0.2f, 0.6f, 1));
    _p.Ellipse(128, 40, 60, 18, Color(0.5f, 0.5f, 0.55f, 1));
    _p.Line({128, 40}, {128, 200}, 10, Color(0.95f, 0.85f, 0.3f, 1));
    _p.Line({105, 70}, {151, 70}, 6, Color(0.8f, 0.6f, 0.2f, 1));
}

void Register(const std::string& _path, std::function<void(StandInPainter&)> _paint) {
    // A path that already has a texture keeps it, so this must run after anything meant to take
    // precedence, and running it twice changes nothing.
    if (engine::Resources::Exists(_path)) return;
    // Path and painter are captured by value because the factory can run after this call has
    // returned.
    engine::Resources::RegisterTexture(_path, [_path, _paint] { return PaintedLater(SIZE, SIZE, _path, _paint); });
}
} // namespace

void RegisterEndingPictures() {
    Register("Texture/ending/ending00", Rescue);
    Register("Texture/ending/ending01", AfterBoss);
    Register("Texture/ending/ending02", Beasts);
    Register("Texture/ending/ending04", DayLimit);
}

} // namespace content
