/*
 * Paints the display's small pictures in code and hands them out as shared textures. A request for
 * an icon looks in a cache with one slot per HudIcon; an empty slot gets a deferred texture whose
 * callback runs Draw, which picks the matching shape function and finishes the painter. The round
 * button and the plate are computed pixel by pixel from the distance to their edge, and the map
 * frame is painted from shapes. Coordinates have y pointing up, and later shapes cover earlier
 * ones, so the order of calls inside a drawing matters.
 */
#include "content/ui/HudIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/resources/StandInPainter.h"

namespace content {

namespace {
using C = engine::Color;
// The shapes below use fixed positions in a 96 x 96 square. Changing this size alone would crop or
// shift the drawings, not scale them.
constexpr int kIcon = 96;
const C kInk(0.12f, 0.1f, 0.1f, 1.0f);
const C kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const C kSteel(0.86f, 0.89f, 0.93f, 1.0f);
const C kGold(0.98f, 0.78f, 0.25f, 1.0f);
const C kWood(0.62f, 0.4f, 0.2f, 1.0f);
const C kStone(0.6f, 0.6f, 0.62f, 1.0f);

void Heart(StandInPainter& _p) {
    const C pink(0.96f, 0.3f, 0.45f, 1.0f);
    _p.Circle(32, 60, 21, pink);
    _p.Circle(64, 60, 21, pink);
    // The triangle's top edge at y 55 lies inside both circles, which are centred at y 60, so the
    // lobes and the point join without a gap.
    _p.Polygon({{12, 55}, {84, 55}, {48, 12}}, pink);
    _p.Ellipse(29, 67, 7, 5, C(1.0f, 0.8f, 0.85f, 1.0f));
    _p.Outline(C(0.55f, 0.08f, 0.18f, 1.0f));
}

void Sword(StandInPainter& _p) {
    _p.Line({34, 34}, {80, 80}, 13, kSteel);
    _p.Line({40, 40}, {78, 78}, 3, C(0.65f, 0.7f, 0.78f, 1.0f));
    // The guard runs across the blade's diagonal: its midpoint is (34, 34), exactly where the
    // blade starts. It is drawn after the blade so that it hides that end.
    _p.Line({22, 46}, {46, 22}, 9, kGold);
    _p.Line({14, 14}, {32, 32}, 9, kWood);
    _p.Circle(12, 12, 7, kGold);
    _p.Outline(kInk);
}

void Roll(StandInPainter& _p) {
    // Three quarters of a turn and its arrowhead: the roll's dodge.
    constexpr float kPi = std::numbers::pi_v<float>;
    const glm::vec2 c(48, 46);
    // The arc starts at 0.35 pi (63 degrees), about (61.6, 72.7), and runs counterclockwise to
    // 1.85 pi. Each of the 24 steps turns 11.25 degrees, a chord of about 6 pixels, shorter than
    // the stroke's width of 11, so the ring looks smooth.
    glm::vec2 last = c + 30.0f * glm::vec2(std::cos(0.35f * kPi), std::sin(0.35f * kPi));
    for (int i = 1; i <= 24; ++i) {
        const float a = (0.35f + 1.5f * static_cast<float>(i) / 24.0f) * kPi;
        const glm::vec2 next = c + 30.0f * glm::vec2(std::cos(a), std::sin(a));
        _p.Line(last, next, 11, kWhite);
        last = next;
    }
    // The head sits at the start of the arc, not at its end, so the finished arrow reads as a
    // clockwise turn.
    _p.Polygon({{62, 92}, {66, 62}, {90, 80}}, kWhite);
    _p.Outline(kInk);
}

void Bag(StandInPainter& _p) {
    _p.Ellipse(48, 38, 34, 30, kWood);
    _p.Polygon({{32, 62}, {64, 62}, {72, 80}, {24, 80}}, kWood);
    _p.Rect(30, 60, 66, 67, C(0.85f, 0.7f, 0.35f, 1.0f));
    _p.Ellipse(40, 30, 10, 12, C(0.74f, 0.52f, 0.3f, 1.0f));
    _p.Circle(58, 42, 6, kGold);
    _p.Outline(kInk);
}

// Leaves out the outline because Pit reuses this shape at 0.6 size inside its own picture. The
// caller adds one outline after its last shape.
void Meat(StandInPainter& _p, float _scale, glm::vec2 _at) {
    // Maps a point of the full-size drawing to its place: with scale 0.6 and offset (20, 34), the
    // centre (58, 58) lands on (54.8, 68.8). Widths and radii don't pass through here and must be
    // multiplied by the scale separately.
    auto at = [&](float x, float y) { return _at + _scale * glm::vec2(x, y); };
    const C bone(0.97f, 0.94f, 0.86f, 1.0f);
    _p.Line(at(16, 16), at(40, 40), 9 * _scale, bone);
    _p.Circle(at(12, 20).x, at(12, 20).y, 7 * _scale, bone);
    _p.Circle(at(20, 12).x, at(20, 12).y, 7 * _scale, bone);
    _p.Ellipse(at(58, 58).x, at(58, 58).y, 31 * _scale, 25 * _scale, C(0.78f, 0.28f, 0.2f, 1.0f));
    _p.Ellipse(at(62, 62).x, at(62, 62).y, 17 * _scale, 12 * _scale, C(0.9f, 0.45f, 0.35f, 1.0f));
}

void Bed(StandInPainter& _p) {
    _p.Rect(8, 18, 18, 70, kWood);
    _p.Rect(8, 22, 88, 38, kWood);
    _p.Rect(80, 14, 88, 30, kWood);
    _p.Ellipse(30, 46, 12, 8, kWhite);
    _p.Rect(40, 36, 88, 52, C(0.35f, 0.55f, 0.9f, 1.0f));
    // The sleeper's "Z".
    _p.Line({58, 86}, {80, 86}, 6, kWhite);
    _p.Line({80, 86}, {58, 66}, 6, kWhite);
    _p.Line({58, 66}, {80, 66}, 6, kWhite);
    _p.Outline(kInk);
}

void Door(StandInPainter& _p) {
    _p.Rect(10, 8, 54, 88, C(0.4f, 0.25f, 0.12f, 1.0f));
    _p.Rect(15, 8, 49, 82, kWood);
    _p.Circle(42, 46, 4, kGold);
    _p.Line({56, 46}, {80, 46}, 9, kWhite);
    // The arrowhead's base is at x 74 while the shaft runs on to x 80, so the two overlap.
    _p.Polygon({{74, 62}, {94, 46}, {74, 30}}, kWhite);
    _p.Outline(kInk);
}

void SwordInStone(StandInPainter& _p) {
    _p.Line({48, 26}, {48, 70}, 15, kSteel);
    _p.Line({24, 70}, {72, 70}, 10, kGold);
    _p.Line({48, 74}, {48, 92}, 10, kWood);
    // The stone reaches up to y 40 and is drawn over the blade, which starts at y 26. That hides
    // the lower 14 pixels and makes the sword look stuck in.
    _p.Ellipse(48, 20, 44, 20, C(0.5f, 0.5f, 0.54f, 1.0f));
    _p.Ellipse(38, 26, 18, 7, C(0.68f, 0.68f, 0.7f, 1.0f));
    _p.Outline(kInk);
}

void Pit(StandInPainter& _p) {
    _p.Ellipse(48, 24, 42, 16, C(0.35f, 0.6f, 0.25f, 1.0f));
    _p.Ellipse(48, 24, 34, 11, C(0.12f, 0.08f, 0.05f, 1.0f));
    Meat(_p, 0.6f, {20, 34});
    _p.Outline(kInk);
}

void Dash(StandInPainter& _p) {
    const C c(1.0f, 0.95f, 0.55f, 1.0f);
    for (float x : {16.0f, 44.0f}) {
        _p.Line({x, 18}, {x + 26, 48}, 12, c);
        _p.Line({x + 26, 48}, {x, 78}, 12, c);
    }
    _p.Outline(kInk);
}

void DashHome(StandInPainter& _p) {
    _p.Rect(24, 12, 72, 54, C(0.98f, 0.92f, 0.78f, 1.0f));
    _p.Polygon({{14, 52}, {82, 52}, {48, 86}}, C(0.85f, 0.25f, 0.2f, 1.0f));
    _p.Rect(42, 12, 55, 36, kWood);
    _p.Outline(kInk);
}

void Gem(StandInPainter& _p) {
    const C gem(0.35f, 0.85f, 0.95f, 1.0f);
    _p.Polygon({{48, 88}, {84, 58}, {48, 8}, {12, 58}}, gem);
    _p.Polygon({{48, 88}, {62, 58}, {48, 8}, {34, 58}}, Shade(gem, 1.2f));
    _p.Polygon({{12, 58}, {84, 58}, {48, 88}}, C(0.7f, 0.95f, 1.0f, 0.6f));
    _p.Outline(C(0.1f, 0.3f, 0.45f, 1.0f));
}

// Has no default case, so a new HudIcon without a case here would yield an empty picture.
std::shared_ptr<engine::Texture> Draw(HudIcon _icon) {
    StandInPainter p(kIcon, kIcon, "hud_icon");
    switch (_icon) {
    case HudIcon::Heart:
        Heart(p);
        break;
    case HudIcon::Sword:
        Sword(p);
        break;
    case HudIcon::Roll:
        Roll(p);
        break;
    case HudIcon::Bag:
        Bag(p);
        break;
    case HudIcon::Meat:
        Meat(p, 1.0f, {0, 0});
        p.Outline(kInk);
        break;
    case HudIcon::Bed:
        Bed(p);
        break;
    case HudIcon::Door:
        Door(p);
        break;
    case HudIcon::SwordInStone:
        SwordInStone(p);
        break;
    case HudIcon::Pit:
        Pit(p);
        break;
    case HudIcon::Dash:
        Dash(p);
        break;
    case HudIcon::DashHome:
        DashHome(p);
        break;
    case HudIcon::Gem:
        Gem(p);
        break;
    }
    return p.Finish();
}

// Coverage of a soft edge one pixel wide.
float Edge(float _inside) {
    return std::clamp(_inside, 0.0f, 1.0f);
}
} // namespace

std::shared_ptr<engine::Texture> HudIconTexture(HudIcon _icon) {
    // The count comes from the last enumerator: Gem is 11, so there are 12 slots. An icon added
    // after Gem must take its place here, or its index would run past the array.
    constexpr int kCount = static_cast<int>(HudIcon::Gem) + 1;
    static std::array<std::shared_ptr<engine::Texture>, kCount> cache;
    auto& slot = cache[static_cast<size_t>(_icon)];
    // The icon is captured by value because the callback may run after this call has returned. The
    // slot keeps its own reference, so the texture outlives its users and later calls return the
    // same one.
    if (!slot) slot = engine::Texture::Deferred(kIcon, kIcon, "hud_icon", [_icon] { return Draw(_icon); });
    return slot;
}

std::shared_ptr<engine::Texture> RoundButtonTexture() {
    static std::shared_ptr<engine::Texture> disc = engine::Texture::Deferred(128, 128, "round_button", [] {
        constexpr int kSize = 128;
        auto tex = engine::Texture::Create(kSize, kSize, "round_button");
        // The centre lies between pixels 63 and 64, at 63.5, which keeps the disc symmetrical in
        // an even-sized texture.
        const float c = (kSize - 1) * 0.5f;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c);
                // Serves only to tell face from rim: it is above zero within 56 pixels of the
                // centre. The shade therefore switches in one step, while the outer edge is
                // softened through alpha.
                const float face = Edge(56.0f - d);
                // The rim darkens the tint; the face keeps it, a little lighter toward the top.
                const float shade = face > 0.0f ? 0.9f + 0.1f * static_cast<float>(y) / kSize : 0.55f;
                // Alpha is full up to 61 pixels from the centre and falls to zero at 62. A pixel
                // at 61.6 gets 0.4.
                tex->SetPixel(x, y, C(shade, shade, shade, Edge(62.0f - d)));
            }
        tex->Apply();
        return tex;
    });
    return disc;
}

std::shared_ptr<engine::Texture> PlateTexture() {
    static std::shared_ptr<engine::Texture> plate = engine::Texture::Deferred(128, 96, "plate", [] {
        constexpr int kW = 128, kH = 96;
        constexpr float kRadius = 22.0f, kRim = 5.0f;
        auto tex = engine::Texture::Create(kW, kH, "plate");
        // Distance inside the rounded rectangle, negative outside.
        auto inside = [](float _x, float _y) {
            // Measures how far the point lies beyond an inner core that ends 22 pixels short of
            // each side; inside the core this is zero. At x 0 it is 63.5 - 41.5 = 22, so halfway
            // up the left side the distance inside is 22 - 22 = 0. At the corner (0, 0) it is 22 -
            // 31.1 = -9.1, which is outside.
            const float qx = std::max(std::abs(_x - (kW - 1) * 0.5f) - ((kW - 1) * 0.5f - kRadius), 0.0f);
            const float qy = std::max(std::abs(_y - (kH - 1) * 0.5f) - ((kH - 1) * 0.5f - kRadius), 0.0f);
            return kRadius - std::hypot(qx, qy);
        };
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const float d = inside(static_cast<float>(x), static_cast<float>(y));
                // The distance never exceeds the radius of 22, so the rim must stay thinner than
                // that or no pixel would count as face.
                const float shade = d > kRim ? 0.88f + 0.12f * static_cast<float>(y) / kH : 0.55f;
                // The half pixel gives the outermost row and column an alpha of 0.5 along the
                // straight sides.
                tex->SetPixel(x, y, C(shade, shade, shade, Edge(d + 0.5f)));
            }
        tex->Apply();
        return tex;
    });
    return plate;
}

std::shared_ptr<engine::Texture> MapFrameTexture() {
    static std::shared_ptr<engine::Texture> frame = engine::Texture::Deferred(128, 128, "map_frame", [] {
        constexpr int kSize = 128, kBorder = 8;
        StandInPainter p(kSize, kSize, "map_frame");
        p.Fill(C(0.42f, 0.27f, 0.13f, 1.0f));
        // Leaves a dark edge of 2 pixels from the fill. The sea then covers the middle, so 6
        // pixels of lighter wood remain.
        p.Rect(2, 2, kSize - 2, kSize - 2, C(0.62f, 0.42f, 0.22f, 1.0f));
        p.Rect(kBorder, kBorder, kSize - kBorder, kSize - kBorder, C(0.16f, 0.42f, 0.66f, 1.0f));
        // Deeper water toward the edges, the grid of the day's island slots over it.
        p.Ellipse(kSize * 0.5f, kSize * 0.5f, 46, 46, C(0.22f, 0.52f, 0.76f, 1.0f));
        // The sea is 128 - 16 = 112 pixels wide, so a cell measures 22.4 and the four inner lines
        // fall at 30.4, 52.8, 75.2 and 97.6.
        constexpr float kCell = (kSize - 2.0f * kBorder) / 5.0f;
        for (int i = 1; i < 5; ++i) {
            const float at = kBorder + kCell * static_cast<float>(i);
            p.Rect(at - 0.5f, kBorder, at + 0.5f, kSize - kBorder, C(1.0f, 1.0f, 1.0f, 0.18f));
            p.Rect(kBorder, at - 0.5f, kSize - kBorder, at + 0.5f, C(1.0f, 1.0f, 1.0f, 0.18f));
        }
        // The compass in the upper right corner.
        p.Polygon({{108, 114}, {114, 98}, {108, 102}, {102, 98}}, C(0.95f, 0.3f, 0.25f, 1.0f));
        return p.Finish();
    });
    return frame;
}

} // namespace content
