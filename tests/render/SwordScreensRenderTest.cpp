// The legend word game, the sword list on stone tablets and a pedestal with its sword as the desktop
// draws them, at 750x1334 so that a canvas unit is a pixel: each panel's colour where the layout
// puts it.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/sdl/PngFile.h"
#include "render/TestbedRender.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;

bool IsNightBlue(const glm::ivec3& c) {
    return c.b > c.r + 15 && c.b < 110 && c.r < 60;
}
// A grey with the slightest tint, between the given levels.
PixelTest Grey(int _low, int _high) {
    return [_low, _high](const glm::ivec3& c) {
        const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        return lo >= _low && hi <= _high && hi - lo < 30;
    };
}
bool IsParchment(const glm::ivec3& c) {
    return c.r > 220 && c.g > 195 && c.b > 130 && c.r > c.b + 30;
}
bool IsGold(const glm::ivec3& c) {
    return c.r > 215 && c.g > 150 && c.g < 215 && c.b < 110;
}
bool IsReddish(const glm::ivec3& c) {
    return c.r > 150 && c.r > c.g + 50 && c.r > c.b + 50;
}

class SwordScreensRender : public TestbedRender {};

TEST_F(SwordScreensRender, WordGameShowsItsBoardSlotsTilesAndFinishButton) {
    const auto img = Play("WordGameBoard", 330);
    ASSERT_GT(img.width, 700);
    // The board spans y 1011..1223; slots of 136 x 68 stand at x 52, 222, 392, 562, rows y 1038, 1128.
    const Region backdrop = At(img, 40, 300, 260, 120);
    const Region stone = At(img, 192, 1020, 26, 180);
    const Region emptySlot = At(img, 402, 1046, 116, 52);
    // The tiles in slots 0, 1 and 3: the top band of their plate and the red marker at the bottom.
    const Region tileTop = At(img, 78, 1054, 84, 5);
    const Region marker = At(img, 82, 1087, 76, 3);
    const Region finish = At(img, 235, 1245, 60, 64);
    EXPECT_GT(Share(img, backdrop, IsNightBlue), 0.8)
        << "the backdrop: " << Describe(MeanColor(img, backdrop));
    EXPECT_GT(Share(img, stone, Grey(95, 170)), 0.8)
        << "the stone board: " << Describe(MeanColor(img, stone));
    EXPECT_GT(Share(img, emptySlot, Grey(70, 110)), 0.9)
        << "an empty slot: " << Describe(MeanColor(img, emptySlot));
    EXPECT_GT(Share(img, tileTop, IsParchment), 0.8)
        << "a placed tile: " << Describe(MeanColor(img, tileTop));
    EXPECT_GT(Share(img, marker, IsRed), 0.8) << "its red marker: " << Describe(MeanColor(img, marker));
    EXPECT_GT(Share(img, finish, IsGold), 0.9) << "the finish button: " << Describe(MeanColor(img, finish));
}

TEST_F(SwordScreensRender, SwordListShowsTheDetailTabletsAndRedTablets) {
    const auto img = Play("SwordListBoard", 500);
    ASSERT_GT(img.width, 700);
    // Detail pane y 96..616, its legend plate along the bottom; tablets from y 626, rows of 130.
    const Region detail = At(img, 600, 240, 110, 180);
    const Region plate = At(img, 60, 470, 140, 120);
    const Region firstCard = At(img, 160, 670, 35, 50);
    const Region sixthCard = At(img, 330, 800, 35, 50);
    const Region belowTablets = At(img, 40, 950, 660, 200);
    const Region video = At(img, 35, 1240, 35, 60);
    EXPECT_GT(Share(img, detail, Grey(185, 230)), 0.9)
        << "the detail pane: " << Describe(MeanColor(img, detail));
    EXPECT_GT(Share(img, plate, Grey(105, 175)), 0.7)
        << "the legend plate: " << Describe(MeanColor(img, plate));
    EXPECT_GT(Share(img, firstCard, Grey(140, 190)), 0.8)
        << "a tablet within the capacity: " << Describe(MeanColor(img, firstCard));
    EXPECT_GT(Share(img, sixthCard, IsReddish), 0.8)
        << "the sixth, past the capacity: " << Describe(MeanColor(img, sixthCard));
    EXPECT_GT(Share(img, belowTablets, IsDark), 0.95) << Describe(MeanColor(img, belowTablets));
    EXPECT_GT(Share(img, video, IsBlue), 0.9) << "the video button: " << Describe(MeanColor(img, video));
}

} // namespace
} // namespace render_test
