/*
 * Draws the item icons and a few full-card pictures in code, one small drawing function per
 * texture path. A map ties paths to drawings, and both public functions read it: one lists the
 * paths, the other looks a path up, runs its drawing on a new painter, adds a rim where wanted and
 * returns the finished texture. Shapes are painted in order, later ones over earlier ones, so the
 * order of calls inside a drawing matters. Coordinates run from 0 to 64, with y pointing up.
 */
#include "content/resources/ItemIcons.h"

#include <functional>
#include <map>

#include "content/resources/StandInPainter.h"
#include "content/resources/SwordPicture.h"

namespace content {

namespace {
using C = engine::Color;
// The drawings below use literal coordinates and don't read this constant, so check them when the
// icon size changes.
constexpr int SIZE = kItemIconSize;
const C RIM{0.1f, 0.08f, 0.06f, 1.0f};
const C BROWN{0.5f, 0.32f, 0.16f, 1.0f};
const C STONE{0.6f, 0.6f, 0.58f, 1.0f};

// The second polygon reuses three corners of the first, so the lighter facet stays inside the
// outline of the stone. It has to come after the full shape or it would be covered.
void Ore(StandInPainter& _p, const C& _c) {
    _p.Polygon({{32, 8}, {52, 24}, {46, 52}, {18, 54}, {12, 26}}, _c);
    _p.Polygon({{32, 8}, {46, 52}, {18, 54}}, Shade(_c, 1.25f));
    _p.Circle(26, 40, 3, C(1, 1, 1, 0.8f));
}

// The stem goes first because the cap hides its top: the cap spans y = 22 to 50 and the stem ends
// at 34. Both dots are drawn for any cap colour, as there is no switch for them like the one in
// the mesh version.
void Mushroom(StandInPainter& _p, const C& _cap) {
    _p.Rect(27, 8, 37, 34, C(0.95f, 0.9f, 0.8f, 1));
    _p.Ellipse(32, 36, 22, 14, _cap);
    _p.Circle(24, 40, 3, C(1, 1, 1, 0.9f));
    _p.Circle(38, 44, 2.5f, C(1, 1, 1, 0.9f));
}

void Meat(StandInPainter& _p, const C& _c) {
    _p.Line({14, 14}, {24, 24}, 5, C(0.95f, 0.92f, 0.85f, 1));
    _p.Circle(12, 12, 4, C(0.95f, 0.92f, 0.85f, 1));
    _p.Ellipse(38, 38, 18, 14, _c);
    // The highlight shifts 2 units up and to the right and spans x = 30 to 50, y = 33 to 47, so it
    // stays within the body.
    _p.Ellipse(40, 40, 10, 7, Shade(_c, 1.3f));
}

// Draws along the diagonal from the lower left, with a long shaft for a spear and a short handle
// for a sword. _width counts for the sword alone; the spear's head is a fixed triangle, which is
// why its caller passes 0. The sword's blade starts at 24 while the handle ends at 26, and that
// overlap leaves no gap between them.
void Blade(StandInPainter& _p, const C& _c, float _width, bool _spear) {
    _p.Line({10, 10}, {_spear ? 44.0f : 26.0f, _spear ? 44.0f : 26.0f}, 4, BROWN);
    if (_spear)
        _p.Polygon({{42, 38}, {58, 58}, {38, 42}}, _c);
    else
        _p.Line({24, 24}, {54, 54}, _width, _c);
}

// The map is built on the first call and shared from then on. The drawings capture nothing and
// work on the painter they are given, so they can run again with the same result. A new icon needs
// one entry here, and the path list picks it up by itself.
const std::map<std::string, std::function<void(StandInPainter&)>>& Icons() {
    static const std::map<std::string, std::function<void(StandInPainter&)>> icons = {
        {"Texture/meat001", [](StandInPainter& p) { Meat(p, C(0.78f, 0.25f, 0.2f, 1)); }},
        {"Texture/kunseiniku", [](StandInPainter& p) { Meat(p, C(0.55f, 0.3f, 0.15f, 1)); }},
        {"Texture/apple001",
         [](StandInPainter& p) {
             p.Circle(32, 28, 20, C(0.85f, 0.1f, 0.12f, 1));
             p.Line({32, 44}, {35, 56}, 3, BROWN);
             p.Ellipse(42, 52, 7, 3, C(0.2f, 0.65f, 0.2f, 1));
         }},
        {"Texture/buki_yari", [](StandInPainter& p) { Blade(p, STONE, 0, true); }},
        {"Texture/branch",
         [](StandInPainter& p) {
             p.Line({8, 12}, {56, 50}, 5, BROWN);
             // The twig starts at (34, 32), which lies on the main branch: at x = 34 that line has
             // reached y of about 32.6.
             p.Line({34, 32}, {40, 54}, 3, BROWN);
         }},
        {"Texture/stone_block",
         [](StandInPainter& p) {
             p.Polygon({{14, 12}, {50, 10}, {56, 40}, {32, 56}, {8, 38}}, STONE);
             p.Polygon({{32, 56}, {56, 40}, {50, 10}}, Shade(STONE, 0.8f));
         }},
        {"Texture/stone", [](StandInPainter& p) { p.Ellipse(32, 28, 20, 15, STONE); }},
        {"Texture/wara",
         [](StandInPainter& p) {
             // The stalks are close together at the foot and spread at the top: i = 0 runs from x
             // = 26 to 12, i = 6 from 38 to 54.
             for (int i = 0; i < 7; ++i)
                 p.Line({26.0f + 2.0f * i, 8}, {12.0f + 7.0f * i, 56}, 2.5f, C(0.85f, 0.78f, 0.35f, 1));
         }},
        {"Texture/wood",
         [](StandInPainter& p) {
             p.Rect(8, 20, 56, 44, BROWN);
             p.Line({10, 30}, {54, 32}, 1.5f, Shade(BROWN, 0.7f));
         }},
        {"Texture/sword_001", [](StandInPainter& p) { Blade(p, STONE, 7, false); }},
        {"Texture/fire_place",
         [](StandInPainter& p) {
             p.Line({12, 12}, {52, 22}, 5, BROWN);
             p.Line({12, 22}, {52, 12}, 5, BROWN);
             p.Polygon({{20, 20}, {32, 58}, {44, 20}}, C(1.0f, 0.5f, 0.1f, 1));
             // The yellow flame shares the base at y = 20 but is narrower and ends at 42 instead
             // of 58, so orange remains visible around it. Drawn first, it would vanish under the
             // orange.
             p.Polygon({{26, 20}, {32, 42}, {38, 20}}, C(1.0f, 0.85f, 0.2f, 1));
         }},
        {"Texture/Pitfalls",
         [](StandInPainter& p) {
             p.Ellipse(32, 30, 26, 14, C(0.35f, 0.25f, 0.12f, 1));
             // The dark hole is smaller than the brown ellipse by 8 across and 6 up on each side,
             // which leaves the ring of earth.
             p.Ellipse(32, 30, 18, 8, C(0.08f, 0.05f, 0.03f, 1));
         }},
        {"Texture/mushroom_comeon", [](StandInPainter& p) { Mushroom(p, C(0.9f, 0.5f, 0.75f, 1)); }},
        {"Texture/mushroom_red", [](StandInPainter& p) { Mushroom(p, C(0.9f, 0.15f, 0.1f, 1)); }},
        {"Texture/mushroom_yellow", [](StandInPainter& p) { Mushroom(p, C(0.95f, 0.85f, 0.1f, 1)); }},
        {"Texture/Jewel001",
         [](StandInPainter& p) {
             const C bands[] = {C(1, 0.2f, 0.2f, 1), C(1, 0.8f, 0.1f, 1), C(0.2f, 0.9f, 0.3f, 1),
                                C(0.2f, 0.5f, 1, 1), C(0.7f, 0.3f, 0.9f, 1)};
             // Each band is 9 units high and starts where the one before ends: i = 0 covers y = 10
             // to 19, i = 4 covers 46 to 55. The bound must match the length of bands.
             for (int i = 0; i < 5; ++i)
                 p.Rect(12, 10.0f + 9.0f * i, 52, 19.0f + 9.0f * i, bands[i]);
         }},
        {"Texture/ore/ore_yellow01",
         [](StandInPainter& p) { Ore(p, SwordBladeColor(Weapon::COLOR::YELLOW)); }},
        {"Texture/ore/ore_lightblue01",
         [](StandInPainter& p) { Ore(p, SwordBladeColor(Weapon::COLOR::LIGHTBLUE)); }},
        {"Texture/ore/ore_purple01",
         [](StandInPainter& p) { Ore(p, SwordBladeColor(Weapon::COLOR::PURPLE)); }},
        {"Texture/ore/ore_red01", [](StandInPainter& p) { Ore(p, SwordBladeColor(Weapon::COLOR::RED)); }},
        {"Texture/ore/ore_black01", [](StandInPainter& p) { Ore(p, SwordBladeColor(Weapon::COLOR::BLACK)); }},
        {"Texture/ore/ore_blue01", [](StandInPainter& p) { Ore(p, SwordBladeColor(Weapon::COLOR::BLUE)); }},
        {"Texture/ore/ore_green01", [](StandInPainter& p) { Ore(p, SwordBladeColor(Weapon::COLOR::GREEN)); }},
        {"Texture/item_bg",
         [](StandInPainter& p) {
             p.VerticalGradient(C(0.85f, 0.78f, 0.62f, 1), C(0.98f, 0.95f, 0.86f, 1));
             // The two strips are 3 units high and lie along the bottom and top edges. They follow
             // the gradient, which would otherwise paint over them.
             p.Rect(0, 0, 64, 3, C(0.55f, 0.42f, 0.25f, 1));
             p.Rect(0, 61, 64, 64, C(0.55f, 0.42f, 0.25f, 1));
         }},
        {"Texture/ending/ending00",
         [](StandInPainter& p) {
             p.VerticalGradient(C(0.1f, 0.35f, 0.7f, 1), C(0.95f, 0.7f, 0.4f, 1));
             p.Ellipse(32, 10, 30, 8, C(0.85f, 0.8f, 0.55f, 1));
         }},
        {"Texture/ending/ending01",
         [](StandInPainter& p) {
             p.VerticalGradient(C(0.15f, 0.1f, 0.05f, 1), C(0.55f, 0.2f, 0.1f, 1));
             p.Circle(22, 40, 3, C(1, 0.9f, 0.2f, 1));
             p.Circle(42, 40, 3, C(1, 0.9f, 0.2f, 1));
         }},
        {"Texture/ending/ending02",
         [](StandInPainter& p) {
             p.VerticalGradient(C(0.2f, 0.5f, 0.3f, 1), C(0.75f, 0.9f, 1, 1));
             p.Circle(48, 50, 7, C(1, 1, 0.8f, 1));
         }},
        {"Texture/ending/ending04",
         [](StandInPainter& p) {
             p.VerticalGradient(C(0.05f, 0.05f, 0.15f, 1), C(0.4f, 0.2f, 0.6f, 1));
             p.Line({16, 8}, {48, 56}, 5, SwordBladeColor(Weapon::COLOR::YELLOW));
         }},
    };
    return icons;
}

// Pictures that fill their card keep no rim.
bool IsBackdrop(const std::string& _path) {
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test: "Texture/ending/ending02" gives 0, "Texture/apple001" gives npos.
    return _path == "Texture/item_bg" || _path.rfind("Texture/ending/", 0) == 0;
}
} // namespace

// Lists the paths DrawItemIcon can draw, taken from the map's keys so the two can't drift apart.
// The list is made once, in the sorted order of std::map, and the returned reference stays valid
// after the call.
const std::vector<std::string>& ItemIconPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out;
        for (const auto& [path, draw] : Icons())
            out.push_back(path);
        return out;
    }();
    return paths;
}

// Returns nullptr for a path without a drawing, so callers must check the result. Nothing is
// cached here: asking twice for a path draws it twice.
std::shared_ptr<engine::Texture> DrawItemIcon(const std::string& _path) {
    auto it = Icons().find(_path);
    if (it == Icons().end()) return nullptr;
    StandInPainter p(SIZE, SIZE, _path);
    it->second(p);
    // The rim goes on after the drawing, since it needs finished shapes to follow, and before
    // Finish produces the texture.
    if (!IsBackdrop(_path)) p.Outline(RIM);
    return p.Finish();
}

} // namespace content
