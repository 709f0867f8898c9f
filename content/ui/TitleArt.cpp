/*
 * Paints the title's icons, medals, gem, logo sword and sparkles from simple shapes, and adds rims
 * to texts. Menu icons and medals are painted when first asked for and kept in static arrays,
 * while the other pictures go through Texture::Deferred with a lambda and a static result. Star
 * and PaintSword supply shapes that several pictures share. Shapes are laid from back to front, so
 * the order of the calls decides what stays visible. Coordinates start at the lower left with y
 * upward.
 */
#include "content/ui/TitleArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/resources/StandInPainter.h"
#include "engine/ui/Shadow.h"

namespace content {

namespace {
using C = engine::Color;
constexpr float kPi = 3.14159265f;
const C kInk{0.16f, 0.11f, 0.06f, 1.0f};

// Walks around the centre from straight up, switching between the outer and inner radius, so the
// list holds twice _points corners. Star(48, 70, 10, 4, 5) steps by 36 degrees: first (48, 80),
// then about (45.6, 73.2). With _points at 0 the loop never runs and the list is empty.
std::vector<glm::vec2> Star(float _cx, float _cy, float _outer, float _inner, int _points) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < _points * 2; ++i) {
        const float a = kPi * 0.5f + static_cast<float>(i) * kPi / static_cast<float>(_points);
        const float r = i % 2 == 0 ? _outer : _inner;
        pts.emplace_back(_cx + r * std::cos(a), _cy + r * std::sin(a));
    }
    return pts;
}

// A sword from the guard up, leaning by _angle radians from vertical, on a 96 x 96 canvas.
void PaintSword(StandInPainter& _p, glm::vec2 _hilt, float _angle, float _length, const C& _blade) {
    // The vector up follows the blade and side is at right angles to it; every part is placed with
    // these two, so the whole sword turns with _angle, and a positive angle leans it right. The
    // tip lies 14 + _length from the hilt. The blade narrows over its last 10 units and its centre
    // line starts 4 above the guard, so _length has to stay above 14.
    const glm::vec2 up(std::sin(_angle), std::cos(_angle));
    const glm::vec2 side(up.y, -up.x);
    const glm::vec2 guard = _hilt + up * 14.0f;
    const glm::vec2 tip = guard + up * _length;
    _p.Line(_hilt, guard, 7.0f, C(0.45f, 0.27f, 0.12f, 1.0f));
    _p.Line(guard - side * 13.0f, guard + side * 13.0f, 6.0f, C(0.9f, 0.72f, 0.2f, 1.0f));
    _p.Polygon({guard - side * 6.0f, guard + side * 6.0f, tip - up * 10.0f + side * 6.0f, tip,
                tip - up * 10.0f - side * 6.0f},
               _blade);
    _p.Line(guard + up * 4.0f, tip - up * 10.0f, 2.0f, Shade(_blade, 1.25f));
    _p.Circle(_hilt.x, _hilt.y, 5.0f, C(0.9f, 0.72f, 0.2f, 1.0f));
}

std::shared_ptr<engine::Texture> Paint(TitleIcon _icon) {
    // The number in the name is the enumerator's value, for example "TitleIcon2" for SHOP, so
    // reordering TitleIcon changes these names.
    StandInPainter p(96, 96, "TitleIcon" + std::to_string(static_cast<int>(_icon)));
    // Each case ends with break, not return, because the outline and Finish after the switch serve
    // all icons.
    switch (_icon) {
    case TitleIcon::SWORD_LIST:
        // A stone tablet with a sword planted in it.
        p.Polygon({{16, 8}, {80, 8}, {74, 52}, {22, 52}}, C(0.55f, 0.56f, 0.6f, 1.0f));
        p.Rect(22, 40, 74, 46, C(0.45f, 0.46f, 0.5f, 1.0f));
        // The hilt starts at y = 52, the slab's upper edge, and the tip reaches 52 + 14 + 30 = 96,
        // the top of the canvas, so a longer blade would not fit.
        PaintSword(p, {48, 52}, 0.0f, 30.0f, C(0.75f, 0.9f, 1.0f, 1.0f));
        break;
    case TitleIcon::RANKING: {
        // A trophy cup.
        const C gold(1.0f, 0.8f, 0.2f, 1.0f);
        // The handles are full ellipses; the cup painted over them hides their inner parts.
        p.Ellipse(20, 66, 12, 14, gold);
        p.Ellipse(76, 66, 12, 14, gold);
        p.Polygon({{22, 86}, {74, 86}, {66, 50}, {30, 50}}, gold);
        p.Rect(44, 26, 52, 50, gold);
        p.Rect(30, 12, 66, 26, Shade(gold, 0.8f));
        p.Polygon(Star(48, 70, 10, 4, 5), C(1.0f, 0.97f, 0.7f, 1.0f));
        break;
    }
    case TitleIcon::SHOP:
        p.Polygon({{10, 58}, {28, 80}, {68, 80}, {86, 58}, {48, 10}}, C(0.25f, 0.75f, 0.95f, 1.0f));
        p.Polygon({{10, 58}, {86, 58}, {48, 10}}, C(0.15f, 0.5f, 0.85f, 1.0f));
        p.Polygon({{32, 58}, {64, 58}, {48, 80}}, C(0.6f, 0.9f, 1.0f, 1.0f));
        break;
    case TitleIcon::BESTIARY:
        // A book with a paw print on its cover.
        p.Rect(18, 10, 80, 86, C(0.55f, 0.3f, 0.15f, 1.0f));
        p.Rect(22, 14, 76, 82, C(0.72f, 0.42f, 0.2f, 1.0f));
        p.Rect(14, 10, 22, 86, C(0.4f, 0.2f, 0.1f, 1.0f));
        p.Ellipse(49, 40, 12, 10, C(0.98f, 0.92f, 0.8f, 1.0f));
        // The two outer toes sit lower, at y 56 against 62. They are recognised by comparing x
        // with the same literals as in this list, so both places must be changed together.
        for (float x : {35.0f, 45.0f, 55.0f, 64.0f})
            p.Circle(x, x == 35.0f || x == 64.0f ? 56.0f : 62.0f, 5.0f, C(0.98f, 0.92f, 0.8f, 1.0f));
        break;
    case TitleIcon::SETTING: {
        // A gear.
        const C steel(0.75f, 0.78f, 0.82f, 1.0f);
        // Eight thick spokes, 45 degrees apart, reach 38 from the centre. The disc of radius 30
        // then covers all but their ends, which remain as teeth.
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4.0f;
            p.Line({48, 48}, {48 + 38 * std::cos(a), 48 + 38 * std::sin(a)}, 14.0f, steel);
        }
        p.Circle(48, 48, 30, steel);
        p.Circle(48, 48, 12, C(0.3f, 0.32f, 0.36f, 1.0f));
        break;
    }
    case TitleIcon::NOTICE:
        // An envelope.
        p.Rect(10, 20, 86, 76, C(0.98f, 0.95f, 0.88f, 1.0f));
        // The flap hangs from the top corners to (48, 44); the two lines trace its slanted edges,
        // and the seal goes on last to cover the point where they meet.
        p.Polygon({{10, 76}, {86, 76}, {48, 44}}, C(0.88f, 0.82f, 0.7f, 1.0f));
        p.Line({10, 76}, {48, 44}, 3.0f, C(0.6f, 0.5f, 0.4f, 1.0f));
        p.Line({86, 76}, {48, 44}, 3.0f, C(0.6f, 0.5f, 0.4f, 1.0f));
        p.Circle(48, 48, 8, C(0.85f, 0.2f, 0.2f, 1.0f));
        break;
    case TitleIcon::CREDIT:
        // A rolled scroll with lines of writing.
        p.Rect(22, 14, 74, 82, C(0.98f, 0.93f, 0.78f, 1.0f));
        p.Ellipse(48, 84, 30, 7, C(0.8f, 0.62f, 0.35f, 1.0f));
        p.Ellipse(48, 12, 30, 7, C(0.8f, 0.62f, 0.35f, 1.0f));
        for (float y : {66.0f, 54.0f, 42.0f, 30.0f})
            p.Line({30, y}, {66, y}, 3.0f, C(0.45f, 0.35f, 0.25f, 1.0f));
        break;
    }
    p.Outline(kInk);
    return p.Finish();
}
} // namespace

// The value indexes the cache directly, so the array size must grow with the enum: CREDIT is 6,
// the last of 7 slots. The reference to the slot lets the assignment fill the cache.
std::shared_ptr<engine::Texture> TitleIconTexture(TitleIcon _icon) {
    static std::array<std::shared_ptr<engine::Texture>, 7> s_icons;
    auto& icon = s_icons[static_cast<size_t>(_icon)];
    if (!icon) icon = Paint(_icon);
    return icon;
}

// Ranks outside 1 to 3 are clamped, not refused: 0 gives the gold medal and 7 the bronze one. A
// filled slot is returned at once, before any painting.
std::shared_ptr<engine::Texture> MedalTexture(int _rank) {
    static std::array<std::shared_ptr<engine::Texture>, 3> s_medals;
    const int i = std::clamp(_rank, 1, 3) - 1;
    if (s_medals[static_cast<size_t>(i)]) return s_medals[static_cast<size_t>(i)];
    const std::array<C, 3> metal = {C(1.0f, 0.8f, 0.15f, 1.0f), C(0.82f, 0.84f, 0.88f, 1.0f),
                                    C(0.8f, 0.5f, 0.25f, 1.0f)};
    StandInPainter p(64, 64, "Medal" + std::to_string(i + 1));
    // Ribbon tails, then the disc with a raised rim and the rank's pips.
    p.Polygon({{18, 64}, {30, 64}, {36, 36}, {24, 36}}, C(0.85f, 0.2f, 0.2f, 1.0f));
    p.Polygon({{46, 64}, {34, 64}, {28, 36}, {40, 36}}, C(0.2f, 0.35f, 0.85f, 1.0f));
    // The darker disc of radius 22 shows as a rim 4 wide around the one of radius 18. Ribbons and
    // star have the same shape on each medal, so the metal's colour is what tells the ranks apart.
    p.Circle(32, 26, 22, Shade(metal[static_cast<size_t>(i)], 0.75f));
    p.Circle(32, 26, 18, metal[static_cast<size_t>(i)]);
    p.Polygon(Star(32, 26, 12, 5, 5), Shade(metal[static_cast<size_t>(i)], 1.2f));
    p.Outline(kInk);
    s_medals[static_cast<size_t>(i)] = p.Finish();
    return s_medals[static_cast<size_t>(i)];
}

std::shared_ptr<engine::Texture> GemTexture() {
    // Shapes and colours equal those of GemIcon in ShopLayout.cpp, which paints its own copy; to
    // keep the two gems alike, change both.
    static const auto tex = engine::Texture::Deferred(64, 64, "TitleGem", [] {
        StandInPainter p(64, 64, "TitleGem");
        p.Polygon({{6, 40}, {18, 54}, {46, 54}, {58, 40}, {32, 6}}, C(0.25f, 0.75f, 0.95f, 1.0f));
        p.Polygon({{6, 40}, {58, 40}, {32, 6}}, C(0.15f, 0.5f, 0.85f, 1.0f));
        p.Polygon({{22, 40}, {42, 40}, {32, 54}}, C(0.6f, 0.9f, 1.0f, 1.0f));
        p.Outline(C(0.05f, 0.25f, 0.5f, 1.0f));
        return p.Finish();
    });
    return tex;
}

std::shared_ptr<engine::Texture> LogoSwordTexture() {
    static const auto tex = engine::Texture::Deferred(96, 96, "LogoSword", [] {
        StandInPainter p(96, 96, "LogoSword");
        // The guard comes to y = 22 and the tip to y = 92, just inside the 96-unit canvas.
        PaintSword(p, {48, 8}, 0.0f, 70.0f, C(0.8f, 0.92f, 1.0f, 1.0f));
        p.Outline(kInk);
        return p.Finish();
    });
    return tex;
}

std::shared_ptr<engine::Texture> SparkleTexture() {
    static const auto tex = engine::Texture::Deferred(96, 96, "Sparkle", [] {
        StandInPainter p(96, 96, "Sparkle");
        const C glow(1.0f, 0.95f, 0.6f, 0.9f);
        // Each vector packs the centre's x and y and the outer radius. The inner radius is a
        // quarter of that, which makes thin rays: 12 gives 3. This picture gets no outline, so the
        // glow has no dark edge.
        for (const glm::vec3& s : {glm::vec3(20, 74, 12), glm::vec3(78, 66, 9), glm::vec3(70, 18, 13),
                                   glm::vec3(16, 24, 8), glm::vec3(50, 88, 7)})
            p.Polygon(Star(s.x, s.y, s.z, s.z * 0.25f, 4), glow);
        return p.Finish();
    });
    return tex;
}

void OutlineText(engine::ui::Node& _node, float _distance) {
    // The offset goes right and down by the same amount, so a _distance of 4 becomes (4, -4).
    _node.With<engine::ui::Outline>([_distance](engine::ui::Outline& _o) {
        _o.effectColor = glm::vec4(0.08f, 0.05f, 0.02f, 0.95f);
        _o.effectDistance = glm::vec2(_distance, -_distance);
    });
}

} // namespace content
