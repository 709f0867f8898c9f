// The item screen, its recipe panel and the night's sword card as the desktop draws them, at
// 750x1334 so that a canvas unit is a pixel: each panel's colour where the layout puts it.
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "engine/sdl/PngFile.h"
#include "render/TestbedRender.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;

// The layout's colours, as drawn over the dimmed world.
bool IsParchment(const glm::ivec3& c) {
    return c.r > 215 && c.g > 195 && c.b > 150 && c.r > c.b + 15;
}
bool IsPanelBrown(const glm::ivec3& c) {
    return c.r > 30 && c.r < 85 && c.g > 20 && c.g < 65 && c.b < 50 && c.r > c.b + 12;
}
bool IsGold(const glm::ivec3& c) {
    return c.r > 220 && c.g > 160 && c.b < 140;
}

class ItemScreenRender : public TestbedRender {};

TEST_F(ItemScreenRender, ItemScreenShowsItsPanelCardsAndDetailPane) {
    const auto img = Play("ItemScreenBoard", 330);
    ASSERT_GT(img.width, 700);
    // The panel spans y 528..1318.
    const Region header = At(img, 290, 540, 150, 40);
    const Region grid = At(img, 30, 612, 690, 380);
    const Region detail = At(img, 300, 1240, 140, 50);
    // The held holy sword is the third card and the selected one: the top bar of its frame.
    const Region selectedFrame = At(img, 390, 612, 140, 3);
    EXPECT_GT(Share(img, header, IsPanelBrown), 0.9) << "the panel: " << Describe(MeanColor(img, header));
    EXPECT_GT(Share(img, grid, IsParchment), 0.4) << "twelve cards: " << Describe(MeanColor(img, grid));
    EXPECT_GT(Share(img, detail, IsParchment), 0.9)
        << "the detail pane: " << Describe(MeanColor(img, detail));
    EXPECT_GT(Share(img, selectedFrame, IsYellow), 0.8) << Describe(MeanColor(img, selectedFrame));
}

TEST_F(ItemScreenRender, RecipePanelStandsOverTheDimming) {
    const auto img = Play("ItemRecipeBoard", 350);
    ASSERT_GT(img.width, 700);
    const Region rows = At(img, 50, 320, 650, 560);
    const Region close = At(img, 270, 1035, 210, 60);
    const Region title = At(img, 60, 225, 150, 60);
    EXPECT_GT(Share(img, rows, IsParchment), 0.5) << "the recipe rows: " << Describe(MeanColor(img, rows));
    EXPECT_GT(Share(img, close, IsRed), 0.5) << "the close button: " << Describe(MeanColor(img, close));
    EXPECT_GT(Share(img, title, IsPanelBrown), 0.9) << Describe(MeanColor(img, title));
}

TEST_F(ItemScreenRender, NightScreenShowsTheHeldSwordsCard) {
    const auto img = Play("NextDayCardBoard", 470);
    ASSERT_GT(img.width, 700);
    const Region holyTitle = At(img, 88, 320, 74, 18);
    const Region score = At(img, 70, 530, 110, 28);
    // Design 12 is a green sword.
    const Region picture = At(img, 75, 363, 100, 100);
    EXPECT_GT(Share(img, holyTitle, IsGold), 0.4)
        << "the holy title: " << Describe(MeanColor(img, holyTitle));
    EXPECT_GT(Share(img, score, IsDark), 0.7) << "the score plate: " << Describe(MeanColor(img, score));
    EXPECT_GT(Share(img, picture, IsGreen), 0.05)
        << "the sword's picture: " << Describe(MeanColor(img, picture));
}

} // namespace
} // namespace render_test
