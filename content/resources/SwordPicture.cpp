/*
 * Paints a sword design as a small diagonal picture. The catalogue entry supplies a form and a
 * colour; Blade draws the matching shape, then guard, grip and pommel go over its base, and a dark
 * rim closes the silhouette. Blade shapes are given in sword coordinates, which Along converts to
 * pixels, so moving the guard or tip point moves every form with it. SwordBladeColor also colours
 * the 3D model, which keeps picture and model alike.
 */
#include "content/resources/SwordPicture.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/resources/StandInPainter.h"
#include "game/core/util/ResourceManager.h"

namespace content {

namespace {
constexpr int SIZE = kSwordPictureSize;
const engine::Color HILT{0.42f, 0.26f, 0.13f, 1.0f};
const engine::Color GUARD{0.85f, 0.68f, 0.25f, 1.0f};
const engine::Color RIM{0.08f, 0.08f, 0.1f, 1.0f};

// The blade runs from the guard at the lower left to the tip at the upper right.
const glm::vec2 AXIS = glm::normalize(glm::vec2(1.0f, 1.0f));
// AXIS turned a quarter counter-clockwise, so positive side values lie to the upper left. It must
// stay below AXIS, since these constants are initialised in order of declaration.
const glm::vec2 SIDE(-AXIS.y, AXIS.x);
const glm::vec2 GUARD_AT(21.0f, 21.0f);
const glm::vec2 TIP_AT(56.0f, 56.0f);

// _t is a fraction of the blade length, 0 at the guard and 1 at the tip, and may go past 1; _side
// is in pixels. Along(0.5, 0) is (38.5, 38.5).
glm::vec2 Along(float _t, float _side) {
    return GUARD_AT + (TIP_AT - GUARD_AT) * _t + SIDE * _side;
}

void Blade(StandInPainter& _p, Weapon::FORM _form, const engine::Color& _c, int _design) {
    const engine::Color edge = Shade(_c, 1.35f);
    switch (_form) {
    case Weapon::FORM::BIG:
        _p.Polygon({Along(0, -6), Along(0.85f, -6), Along(1, 0), Along(0.85f, 6), Along(0, 6)}, _c);
        _p.Line(Along(0.05f, 2), Along(0.85f, 2), 2.0f, edge);
        break;
    case Weapon::FORM::THIN:
        _p.Line(Along(0, 0), Along(1, 0), 3.0f, _c);
        break;
    case Weapon::FORM::SHARP:
        _p.Polygon({Along(0, -4), Along(1.05f, 0), Along(0, 4)}, _c);
        _p.Line(Along(0.05f, 1), Along(0.8f, 0.3f), 1.5f, edge);
        break;
    case Weapon::FORM::CURVE: {
        std::vector<glm::vec2> outer, inner;
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            // The bend starts at 0, peaks at 9 pixels a little past the middle, and is still about
            // 2.8 at the tip because the sine stops at 0.9 of a half turn. The half-width shrinks
            // from 4 to 0.8.
            const float bend = 9.0f * std::sin(t * 3.14159f * 0.9f);
            const float half = 4.0f * (1.0f - t * 0.8f);
            outer.push_back(Along(t, bend + half));
            inner.push_back(Along(t, bend - half));
        }
        // The inner side is appended backwards so the outline goes up one edge and down the other;
        // in forward order it would cross itself.
        outer.insert(outer.end(), inner.rbegin(), inner.rend());
        _p.Polygon(outer, _c);
        break;
    }
    case Weapon::FORM::FUTAMATA:
        _p.Polygon({Along(0, -4), Along(0.6f, -4), Along(0.6f, 4), Along(0, 4)}, _c);
        // The prongs start at 0.55, inside the base that ends at 0.6, so no gap shows at the fork.
        _p.Polygon({Along(0.55f, -5), Along(1.0f, -8), Along(0.62f, -1)}, _c);
        _p.Polygon({Along(0.55f, 5), Along(1.0f, 8), Along(0.62f, 1)}, _c);
        break;
    case Weapon::FORM::TOGETOGE:
        _p.Polygon({Along(0, -4), Along(0.88f, -4), Along(1, 0), Along(0.88f, 4), Along(0, 4)}, _c);
        for (int i = 1; i <= 4; ++i) {
            const float t = 0.18f * static_cast<float>(i);
            // Spikes alternate sides, and the design's parity picks the first: design 1 starts on
            // the positive side, design 2 on the negative. Their feet at 3.5 lie within the body's
            // half-width of 4.
            const float side = (i + _design) % 2 == 0 ? 1.0f : -1.0f;
            _p.Polygon(
                {Along(t - 0.06f, 3.5f * side), Along(t + 0.02f, 9.0f * side), Along(t + 0.06f, 3.5f * side)},
                edge);
        }
        break;
    case Weapon::FORM::SPECIAL:
        // The glow goes down first so the blade covers its middle. At alpha 0.3 it stays under
        // Outline's 0.5 threshold and gets no rim of its own.
        _p.Line(Along(0, 0), Along(1, 0), 16.0f, engine::Color(glm::vec3(edge), 0.3f));
        _p.Polygon({Along(0, -5), Along(0.8f, -3), Along(1.05f, 0), Along(0.8f, 3), Along(0, 5)}, _c);
        _p.Circle(Along(0.45f, 0).x, Along(0.45f, 0).y, 3.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.9f));
        break;
    case Weapon::FORM::NONE:
    default:
        _p.Polygon({Along(0, -3.5f), Along(0.9f, -3.5f), Along(1, 0), Along(0.9f, 3.5f), Along(0, 3.5f)}, _c);
        _p.Line(Along(0.05f, 1.2f), Along(0.88f, 1.2f), 1.5f, edge);
        break;
    }
}
} // namespace

engine::Color SwordBladeColor(Weapon::COLOR _color) {
    switch (_color) {
    case Weapon::COLOR::NONE:
        return {0.78f, 0.8f, 0.86f, 1.0f};
    case Weapon::COLOR::BLACK:
        return {0.3f, 0.3f, 0.34f, 1.0f};
    default:
        break;
    }
    const int index = static_cast<int>(_color);
    // The check guards the table index below; a value outside the valid colours falls back to the
    // same steel as NONE.
    if (!Weapon::IsValidColor(index)) return {0.78f, 0.8f, 0.86f, 1.0f};
    return engine::Color(Weapon::COLOR_TEXT[static_cast<size_t>(index)], 1.0f);
}

std::shared_ptr<engine::Texture> DrawSwordPicture(int _design) {
    const Weapon::SwordInfo info = Weapon::GetSwordInfo(_design);
    StandInPainter p(SIZE, SIZE, ResourceManager::SwordTexturePath(_design));
    const engine::Color blade = SwordBladeColor(info.color);
    Blade(p, info.form, blade, _design);

    // Guard width and pommel vary a little by design so neighbours differ.
    const float guard = 7.0f + static_cast<float>(_design % 3) * 2.0f;
    // The half-length is 7, 9 or 11 pixels; design 4 gives 7 + 1 * 2 = 9. Drawn after the blade,
    // the guard hides its square base.
    p.Line(GUARD_AT + SIDE * guard, GUARD_AT - SIDE * guard, 4.0f, GUARD);
    p.Line(GUARD_AT - AXIS * 2.0f, GUARD_AT - AXIS * 13.0f, 4.5f, HILT);
    const glm::vec2 pommel = GUARD_AT - AXIS * 15.0f;
    p.Circle(pommel.x, pommel.y, 3.2f, _design % 2 == 0 ? GUARD : Shade(blade, 0.8f));
    // Outlining waits until all parts are drawn, so the rim follows the whole sword rather than
    // each piece.
    p.Outline(RIM);
    return p.Finish();
}

} // namespace content
