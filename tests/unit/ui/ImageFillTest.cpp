/*
 * Checks the vertices an image produces when only part of it is filled, as a straight bar or as a
 * radial sweep. Most cases call the static FillGeometry directly, so no scene or canvas is needed,
 * and compare the whole outline, which makes vertex order part of the expectation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"

using namespace engine;
using Img = engine::ui::Image;

namespace {

// Rounds to three decimals so that outlines can be compared with == despite the small errors that
// angle arithmetic leaves.
std::vector<glm::vec2> Points(const std::vector<Img::Vertex>& v) {
    std::vector<glm::vec2> out;
    for (const auto& x : v)
        out.push_back({std::round(x.position.x * 1000) / 1000, std::round(x.position.y * 1000) / 1000});
    return out;
}

// Centred on the origin, so the hub of a radial fill is {0, 0} and the edges lie at -50 and 50.
const Rect kRect{-50, -50, 100, 100};

TEST(ImageFillTest, FillAmountIsClamped) {
    Img img;
    img.SetFillAmount(1.5f);
    EXPECT_EQ(img.fillAmount(), 1.0f);
    img.SetFillAmount(-0.2f);
    EXPECT_EQ(img.fillAmount(), 0.0f);
    // NaN needs its own handling, since every ordered comparison with it is false and a plain
    // clamp would let it through.
    img.SetFillAmount(std::nanf(""));
    EXPECT_EQ(img.fillAmount(), 0.0f);
}

TEST(ImageFillTest, BarsFillFromTheirOrigin) {
    using V = std::vector<glm::vec2>;
    // Origin 0 is the left edge and 1 the right. A quarter of the 100-unit width is 25, so the bar
    // ends at -25 or starts at 25.
    EXPECT_EQ(
        Points(Img::FillGeometry(kRect, Img::Type::Filled, Img::FillMethod::Horizontal, 0, true, 0.25f)),
        (V{{-50, -50}, {-50, 50}, {-25, 50}, {-25, -50}}));
    EXPECT_EQ(
        Points(Img::FillGeometry(kRect, Img::Type::Filled, Img::FillMethod::Horizontal, 1, true, 0.25f)),
        (V{{25, -50}, {25, 50}, {50, 50}, {50, -50}}));
    EXPECT_EQ(Points(Img::FillGeometry(kRect, Img::Type::Filled, Img::FillMethod::Vertical, 1, true, 0.5f)),
              (V{{-50, 0}, {-50, 50}, {50, 50}, {50, 0}}));
    const auto uv = Img::FillGeometry(kRect, Img::Type::Filled, Img::FillMethod::Vertical, 0, true, 0.5f);
    EXPECT_EQ(uv[1].uv, glm::vec2(0, 0.5f)); // the texture is cut, not squeezed
    EXPECT_TRUE(
        Img::FillGeometry(kRect, Img::Type::Filled, Img::FillMethod::Horizontal, 0, true, 0.0f).empty());
    // A Simple image ignores the fill amount: even at 0 it keeps its four corners.
    EXPECT_EQ(Img::FillGeometry(kRect, Img::Type::Simple, Img::FillMethod::Horizontal, 0, true, 0.0f).size(),
              4u);
}

TEST(ImageFillTest, RingGaugeSweepsFromTheOriginInTheChosenDirection) {
    using V = std::vector<glm::vec2>;
    // Each outline is a fan: the centre, the point where the sweep starts, the corners it passes,
    // then its end. A sweep ending exactly on a corner lists that corner once.
    const int bottom = static_cast<int>(Img::Origin360::Bottom);
    const int top = static_cast<int>(Img::Origin360::Top);
    // A quarter clockwise from the bottom ends at the left edge, through the lower-left corner.
    EXPECT_EQ(
        Points(Img::FillGeometry(kRect, Img::Type::Filled, Img::FillMethod::Radial360, bottom, true, 0.25f)),
        (V{{0, 0}, {0, -50}, {-50, -50}, {-50, 0}}));
    EXPECT_EQ(
        Points(Img::FillGeometry(kRect, Img::Type::Filled, Img::FillMethod::Radial360, bottom, false, 0.25f)),
        (V{{0, 0}, {0, -50}, {50, -50}, {50, 0}}));
    // An eighth clockwise from the top stops at the upper-right corner.
    EXPECT_EQ(
        Points(Img::FillGeometry(kRect, Img::Type::Filled, Img::FillMethod::Radial360, top, true, 0.125f)),
        (V{{0, 0}, {0, 50}, {50, 50}}));
    // Full: all four corners and back to the start.
    EXPECT_EQ(
        Points(Img::FillGeometry(kRect, Img::Type::Filled, Img::FillMethod::Radial360, top, true, 1.0f)),
        (V{{0, 0}, {0, 50}, {50, 50}, {50, -50}, {-50, -50}, {-50, 50}, {0, 50}}));
}

} // namespace
