// Window points to render pixels, and the window fitted to the display.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/Letterbox.h"

namespace engine::sdl {
namespace {

// The tighter of the two size ratios sets the scale: 900/1334 is about 0.675 against 1600/750 at
// about 2.13, so the height fills the window and the picture is about 506 wide.
TEST(Letterbox, FitsThePortraitFrameWithBars) {
    // A landscape window: bars left and right.
    Letterbox lb = Letterbox::Fit(1600, 900, 750, 1334);
    EXPECT_NEAR(lb.height, 900.0f, 1e-3f);
    EXPECT_NEAR(lb.width, 750.0f * 900.0f / 1334.0f, 1e-3f);
    EXPECT_NEAR(lb.x, (1600.0f - lb.width) / 2.0f, 1e-3f);
    EXPECT_NEAR(lb.y, 0.0f, 1e-3f);
    // A tall window: bars top and bottom.
    lb = Letterbox::Fit(375, 1000, 750, 1334);
    // Here the width is the limit, 375/750 = 0.5 against 1000/1334 at about 0.75. The picture is
    // 667 high and the 333 left over splits into two bars of 166.5, so a scaled picture may start
    // on a half pixel.
    EXPECT_NEAR(lb.scale, 0.5f, 1e-6f);
    EXPECT_NEAR(lb.y, (1000.0f - 667.0f) / 2.0f, 1e-3f);
}

TEST(Letterbox, AFrameThatFitsIsShownOneToOneOnWholePixels) {
    struct Case {
        const char* name;
        int windowWidth, windowHeight, renderWidth, renderHeight;
        float scale, x, y;
    };
    // A margin of a few pixels must not stretch the picture: 753/750 would give 1.004, yet the
    // scale stays 1. Its margins of 3 and 6 halve to 1.5 and 3, and x rounds down to 1.
    const Case cases[] = {
        {"a run's render size in the native window", 750, 1334, 748, 1332, 1.0f, 1.0f, 1.0f},
        {"the native size", 750, 1334, 750, 1334, 1.0f, 0.0f, 0.0f},
        {"an odd margin rounds down", 753, 1340, 750, 1334, 1.0f, 1.0f, 3.0f},
        {"a window twice the size enlarges", 1500, 2668, 750, 1334, 2.0f, 0.0f, 0.0f},
        {"a smaller window still shrinks", 375, 667, 750, 1334, 0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox lb = Letterbox::Fit(c.windowWidth, c.windowHeight, c.renderWidth, c.renderHeight);
        EXPECT_NEAR(lb.scale, c.scale, 1e-6f);
        EXPECT_NEAR(lb.x, c.x, 1e-3f);
        EXPECT_NEAR(lb.y, c.y, 1e-3f);
        // Window points still land on the same render pixels.
        const glm::vec2 centre = lb.WindowToRender({lb.x + lb.width * 0.5f, lb.y + lb.height * 0.5f});
        // The picture's middle must map to half the render size, which holds only if the mapping
        // uses the same rounded offset and scale that Fit stored.
        EXPECT_NEAR(centre.x, c.renderWidth * 0.5f, 1e-3f);
        EXPECT_NEAR(centre.y, c.renderHeight * 0.5f, 1e-3f);
    }
}

// Only the bars are cleared before the picture is copied in: together they must cover every window
// pixel the picture leaves, once, and none of the picture's.
TEST(Letterbox, BarsAndPictureTileTheWindow) {
    struct Case {
        const char* name;
        int windowWidth, windowHeight, renderWidth, renderHeight;
        // Number of rectangles expected; a side without a margin must give no empty bar.
        size_t bars;
    };
    const Case cases[] = {
        {"the native size leaves no bars", 750, 1334, 750, 1334, 0},
        {"a run's render size leaves a pixel all round", 750, 1334, 748, 1332, 4},
        {"a landscape window has bars left and right", 1600, 900, 750, 1334, 2},
        {"a tall window has bars above and below", 375, 1000, 750, 1334, 2},
        {"an odd margin", 753, 1340, 750, 1334, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox lb = Letterbox::Fit(c.windowWidth, c.windowHeight, c.renderWidth, c.renderHeight);
        const std::vector<glm::ivec4> bars = lb.GlBars(c.windowWidth, c.windowHeight);
        EXPECT_EQ(bars.size(), c.bars);
        // One counter per window pixel, so a gap shows as 0 and an overlap as 2.
        std::vector<int> covered(static_cast<size_t>(c.windowWidth) * c.windowHeight, 0);
        // Rectangles are x, y, width, height. Clamping keeps a stray one from writing outside the
        // vector, but also hides it, so bars are checked against the window separately.
        auto paint = [&](const glm::ivec4& r) {
            for (int y = std::max(0, r.y); y < std::min(c.windowHeight, r.y + r.w); ++y)
                for (int x = std::max(0, r.x); x < std::min(c.windowWidth, r.x + r.z); ++x)
                    ++covered[static_cast<size_t>(y) * c.windowWidth + x];
        };
        paint(lb.GlRect(c.windowHeight));
        for (const glm::ivec4& b : bars) {
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.z <= c.windowWidth && b.y + b.w <= c.windowHeight)
                << "a bar outside the window";
            paint(b);
        }
        // With the 166.5 offset of the tall window, GlRect and GlBars must round to the same whole
        // row, or a row would count 0 or 2.
        EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), static_cast<long>(covered.size()))
            << "pixels left uncleared or cleared over the picture";
    }
}

// Window y grows downwards and render y upwards, so the picture's top left corner maps to y 1334.
TEST(Letterbox, MapsWindowPointsToRenderPixelsFromTheLowerLeft) {
    const Letterbox lb = Letterbox::Fit(375, 1000, 750, 1334); // scale 0.5, 166.5 px bars
    const glm::vec2 topLeft = lb.WindowToRender({0.0f, lb.y});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 1334.0f, 1e-3f);
    // From the top, (500 - 166.5) / 0.5 = 667 render pixels, and 1334 - 667 is again 667.
    const glm::vec2 centre = lb.WindowToRender({187.5f, 500.0f});
    EXPECT_NEAR(centre.x, 375.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 667.0f, 1e-3f);
    // Points on the bars land on the nearest edge.
    EXPECT_NEAR(lb.WindowToRender({100.0f, 5.0f}).y, 1334.0f, 1e-3f);
    // The picture ends at window y 833.5, so 995 is clamped to 0. Only Contains tells a point on a
    // bar from one on the edge.
    EXPECT_NEAR(lb.WindowToRender({100.0f, 995.0f}).y, 0.0f, 1e-3f);
    EXPECT_FALSE(lb.Contains({100.0f, 5.0f}));
    // The tolerance accepts 166 or 167 for the half pixel.
    EXPECT_NEAR(static_cast<float>(lb.GlY(1000)), 166.5f, 1.0f);
}

TEST(Letterbox, WindowFitsTheDisplay) {
    const glm::ivec2 small = FitWindowToDisplay(1366, 768, 750, 1334);
    EXPECT_LE(small.y, 768);
    // The slack in the ratio leaves room for whole-pixel window sizes.
    EXPECT_NEAR(static_cast<float>(small.x) / static_cast<float>(small.y), 750.0f / 1334.0f, 0.01f);
    const glm::ivec2 big = FitWindowToDisplay(3840, 2160, 750, 1334);
    EXPECT_EQ(big, glm::ivec2(750, 1334)) << "never larger than the render size";
}

} // namespace
} // namespace engine::sdl
