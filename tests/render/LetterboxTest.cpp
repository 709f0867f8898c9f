// Window points to render pixels, and the window fitted to the display.
#include <gtest/gtest.h>

#include "engine/sdl/Letterbox.h"

namespace engine::sdl {
namespace {

TEST(Letterbox, FitsThePortraitFrameWithBars) {
    // A landscape window: bars left and right.
    Letterbox lb = Letterbox::Fit(1600, 900, 750, 1334);
    EXPECT_NEAR(lb.height, 900.0f, 1e-3f);
    EXPECT_NEAR(lb.width, 750.0f * 900.0f / 1334.0f, 1e-3f);
    EXPECT_NEAR(lb.x, (1600.0f - lb.width) / 2.0f, 1e-3f);
    EXPECT_NEAR(lb.y, 0.0f, 1e-3f);
    // A tall window: bars top and bottom.
    lb = Letterbox::Fit(375, 1000, 750, 1334);
    EXPECT_NEAR(lb.scale, 0.5f, 1e-6f);
    EXPECT_NEAR(lb.y, (1000.0f - 667.0f) / 2.0f, 1e-3f);
}

TEST(Letterbox, AFrameThatFitsIsShownOneToOneOnWholePixels) {
    struct Case {
        const char* name;
        int windowWidth, windowHeight, renderWidth, renderHeight;
        float scale, x, y;
    };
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
        EXPECT_NEAR(centre.x, c.renderWidth * 0.5f, 1e-3f);
        EXPECT_NEAR(centre.y, c.renderHeight * 0.5f, 1e-3f);
    }
}

TEST(Letterbox, MapsWindowPointsToRenderPixelsFromTheLowerLeft) {
    const Letterbox lb = Letterbox::Fit(375, 1000, 750, 1334); // scale 0.5, 166.5 px bars
    const glm::vec2 topLeft = lb.WindowToRender({0.0f, lb.y});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 1334.0f, 1e-3f);
    const glm::vec2 centre = lb.WindowToRender({187.5f, 500.0f});
    EXPECT_NEAR(centre.x, 375.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 667.0f, 1e-3f);
    // Points on the bars land on the nearest edge.
    EXPECT_NEAR(lb.WindowToRender({100.0f, 5.0f}).y, 1334.0f, 1e-3f);
    EXPECT_NEAR(lb.WindowToRender({100.0f, 995.0f}).y, 0.0f, 1e-3f);
    EXPECT_FALSE(lb.Contains({100.0f, 5.0f}));
    EXPECT_NEAR(static_cast<float>(lb.GlY(1000)), 166.5f, 1.0f);
}

TEST(Letterbox, WindowFitsTheDisplay) {
    const glm::ivec2 small = FitWindowToDisplay(1366, 768, 750, 1334);
    EXPECT_LE(small.y, 768);
    EXPECT_NEAR(static_cast<float>(small.x) / static_cast<float>(small.y), 750.0f / 1334.0f, 0.01f);
    const glm::ivec2 big = FitWindowToDisplay(3840, 2160, 750, 1334);
    EXPECT_EQ(big, glm::ivec2(750, 1334)) << "never larger than the render size";
}

} // namespace
} // namespace engine::sdl
