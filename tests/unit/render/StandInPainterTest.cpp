// The stand-in painter's shapes at the places a faster fill gets wrong: the rim at the picture's
// edges and around half-covered pixels, a concave outline's notch, and blending over what is there.
#include <gtest/gtest.h>

#include "content/resources/StandInPainter.h"

namespace {

using content::StandInPainter;
const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const engine::Color kRim(0.0f, 0.0f, 0.0f, 1.0f);

bool IsRim(const engine::Texture& _t, int _x, int _y) {
    return _t.GetPixel(_x, _y) == kRim;
}

TEST(StandInPainter, TheRimGoesRoundWhatIsMostlyCoveredAndStaysInside) {
    StandInPainter p(8, 8, "rim");
    p.Rect(0, 0, 2, 2, kRed);                                   // in the corner: the rim cannot go out
    p.Rect(5, 5, 6, 6, engine::Color(0.0f, 0.0f, 1.0f, 0.49f)); // under half covered: no rim
    p.Rect(5, 1, 6, 2, engine::Color(0.0f, 1.0f, 0.0f, 0.5f));  // half, kept as 128 of 255: a rim
    p.Outline(kRim);
    const auto t = p.Finish();
    const struct {
        const char* name;
        int x, y;
        bool rim;
    } cases[] = {
        {.name = "inside the square keeps its colour", .x = 1, .y = 1, .rim = false},
        {.name = "right of the square", .x = 2, .y = 0, .rim = true},
        {.name = "above the square", .x = 0, .y = 2, .rim = true},
        {.name = "diagonal to the square", .x = 2, .y = 2, .rim = true},
        {.name = "two away from the square", .x = 3, .y = 0, .rim = false},
        {.name = "beside the pixel under half", .x = 4, .y = 5, .rim = false},
        {.name = "the pixel under half keeps its colour", .x = 5, .y = 5, .rim = false},
        {.name = "beside the half-covered pixel", .x = 6, .y = 2, .rim = true},
        {.name = "the half-covered pixel keeps its colour", .x = 5, .y = 1, .rim = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsRim(*t, c.x, c.y), c.rim);
    }
    EXPECT_EQ(t->GetPixel(1, 1), kRed);
    EXPECT_FLOAT_EQ(t->GetPixel(5, 1).a, 128.0f / 255.0f);
}

TEST(StandInPainter, AConcaveOutlineLeavesItsNotchClear) {
    // A U: two posts joined at the bottom.
    StandInPainter p(10, 10, "u");
    p.Polygon({{1, 1}, {9, 1}, {9, 9}, {6, 9}, {6, 4}, {4, 4}, {4, 9}, {1, 9}}, kRed);
    const auto t = p.Finish();
    const struct {
        const char* name;
        int x, y;
        bool filled;
    } cases[] = {
        {.name = "left post", .x = 2, .y = 7, .filled = true},
        {.name = "right post", .x = 7, .y = 7, .filled = true},
        {.name = "bottom bar", .x = 5, .y = 2, .filled = true},
        {.name = "in the notch", .x = 5, .y = 6, .filled = false},
        {.name = "outside, left", .x = 0, .y = 5, .filled = false},
        {.name = "above the posts", .x = 2, .y = 9, .filled = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t->GetPixel(c.x, c.y).a > 0.0f, c.filled);
    }
}

TEST(StandInPainter, HalfCoverOverAColourMixesBoth) {
    StandInPainter p(2, 2, "mix");
    p.Fill(kRed);
    p.Rect(0, 0, 1, 1, engine::Color(0.0f, 0.0f, 1.0f, 0.5f));
    const auto t = p.Finish();
    const engine::Color mixed = t->GetPixel(0, 0);
    EXPECT_NEAR(mixed.r, 0.5f, 1.0f / 255.0f);
    EXPECT_NEAR(mixed.b, 0.5f, 1.0f / 255.0f);
    EXPECT_FLOAT_EQ(mixed.a, 1.0f);
    EXPECT_EQ(t->GetPixel(1, 1), kRed) << "outside the shape";
}

} // namespace
