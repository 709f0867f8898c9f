/*
 * Paints the craft pictures from lines, circles and polygons. Each function keeps its result in
 * function-local statics, so the first call sets the texture up and later calls hand back the same
 * shared one. Coordinates follow the texture size, with y growing upward.
 */
#include "content/ui/CraftArt.h"

#include <cmath>
#include <numbers>

#include "content/resources/StandInPainter.h"

namespace content {

namespace {
using C = engine::Color;

// Square textures only. The painter is a plain function pointer, so a lambda passed here must
// capture nothing.
std::shared_ptr<engine::Texture> Painted(int _size, const char* _name, void (*_paint)(StandInPainter&)) {
    return PaintedLater(_size, _size, _name, _paint);
}
} // namespace

std::shared_ptr<engine::Texture> QuestionMarkTexture() {
    static auto tex = Painted(64, "craft_question", [](StandInPainter& p) {
        const C ink(0.35f, 0.22f, 0.1f, 1.0f);
        p.Circle(32, 32, 30, C(1.0f, 0.86f, 0.35f, 1.0f));
        // The hook: an arc over the top, then down to the middle.
        constexpr float kPi = std::numbers::pi_v<float>;
        glm::vec2 last(20.0f, 40.0f);
        for (int i = 1; i <= 12; ++i) {
            // Runs from the left end at pi over the top to -pi/4 at i = 12, which ends the hook
            // near (40.5, 32.9). The start point (20, 40) is the arc's own point at pi.
            const float a = kPi - kPi * 1.25f * static_cast<float>(i) / 12.0f;
            const glm::vec2 next(32.0f + 12.0f * std::cos(a), 40.0f + 10.0f * std::sin(a));
            p.Line(last, next, 6.0f, ink);
            last = next;
        }
        p.Line(last, {32.0f, 24.0f}, 6.0f, ink);
        p.Circle(32, 13, 4.5f, ink);
    });
    return tex;
}

std::shared_ptr<engine::Texture> HammerTexture() {
    static auto tex = Painted(64, "craft_hammer", [](StandInPainter& p) {
        p.Line({14, 10}, {40, 40}, 7.0f, C(0.62f, 0.4f, 0.2f, 1.0f));
        p.Polygon({{30, 46}, {46, 30}, {58, 42}, {42, 58}}, C(0.55f, 0.57f, 0.62f, 1.0f));
        p.Polygon({{42, 58}, {58, 42}, {60, 46}, {46, 60}}, C(0.8f, 0.82f, 0.86f, 1.0f));
        p.Outline(C(0.15f, 0.1f, 0.05f, 1.0f));
    });
    return tex;
}

std::shared_ptr<engine::Texture> GlowTexture() {
    static auto tex = Painted(64, "craft_glow", [](StandInPainter& p) {
        // Sixteen discs from radius 31 down to 1, largest first so the smaller ones land on top;
        // alpha climbs from 0.08 at the rim to about 0.18 in the middle.
        for (int r = 31; r > 0; r -= 2) {
            const float t = static_cast<float>(r) / 31.0f;
            p.Circle(32, 32, static_cast<float>(r), C(1.0f, 0.95f, 0.55f, 0.08f + 0.1f * (1.0f - t)));
        }
    });
    return tex;
}

// Both arrows are set up on the first call, whichever is asked for; the flag only picks between
// them.
std::shared_ptr<engine::Texture> ArrowTexture(bool _up) {
    static auto up = Painted(32, "craft_arrow_up", [](StandInPainter& p) {
        p.Polygon({{16, 30}, {30, 14}, {21, 14}, {21, 2}, {11, 2}, {11, 14}, {2, 14}},
                  C(1.0f, 0.82f, 0.2f, 1.0f));
        p.Outline(C(0.4f, 0.25f, 0.0f, 1.0f));
    });
    static auto down = Painted(32, "craft_arrow_down", [](StandInPainter& p) {
        p.Polygon({{16, 2}, {2, 18}, {11, 18}, {11, 30}, {21, 30}, {21, 18}, {30, 18}},
                  C(0.62f, 0.36f, 0.2f, 1.0f));
        p.Outline(C(0.25f, 0.12f, 0.05f, 1.0f));
    });
    return _up ? up : down;
}

} // namespace content
