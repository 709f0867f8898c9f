// The craft board and its result card as the desktop draws them, at 750x1334 so that a canvas unit is
// a pixel: the testbed's CraftBoard scene puts a spear and a stone on the board, a tap merges them,
// and each panel's colour is checked where the layout puts it.
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "engine/sdl/PngFile.h"
#include "render/TestbedRender.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;

bool IsBoardBrown(const glm::ivec3& c) {
    return c.r > 80 && c.r < 135 && c.g > 45 && c.g < 95 && c.b < 60 && c.r > c.b + 40;
}
bool IsParchment(const glm::ivec3& c) {
    return c.r > 220 && c.g > 200 && c.b > 160 && c.r > c.b + 10;
}
bool IsGold(const glm::ivec3& c) {
    return c.r > 220 && c.g > 160 && c.b < 140;
}
bool IsNavy(const glm::ivec3& c) {
    return c.r < 60 && c.b < 120 && c.b > c.r + 25;
}

class CraftBoardRender : public TestbedRender {};

TEST_F(CraftBoardRender, BoardInTheUpperPartThenTheResultCardAfterAMerge) {
    const fs::path boardShot = m_dir / "board.png";
    // The scene's run start and item tutorials are over well before frame 400.
    const auto card = Play("CraftBoard", 580,
                           "400 screenshot " + boardShot.string() +
                               "\n410 tap-path Canvas/CraftLayer/Board/MergeRandButton\n");
    const auto board = Read(boardShot);
    ASSERT_GT(board.width, 700);
    ASSERT_GT(card.width, 700);

    // The board spans x 15..735, y 16..486 from the top, the item screen below it.
    struct Expect {
        const char* what;
        Region region;
        PixelTest test;
        double share;
    };
    const Expect onBoard[] = {
        {"the board between its slots and buttons", At(board, 330, 300, 130, 60), IsBoardBrown, 0.95},
        {"the first slot's card", At(board, 45, 100, 14, 90), IsParchment, 0.9},
        {"the empty fifth potential row", At(board, 540, 232, 170, 20), IsParchment, 0.9},
        {"the roulette merge button", At(board, 200, 401, 150, 10), IsOrange, 0.9},
        {"the random merge button", At(board, 420, 401, 150, 10), IsGreen, 0.9},
    };
    for (const auto& c : onBoard)
        EXPECT_GE(Share(board, c.region, c.test), c.share)
            << c.what << ": " << Describe(MeanColor(board, c.region));
    EXPECT_LT(Share(board, At(board, 100, 600, 550, 200), IsBoardBrown), 0.2)
        << "nothing of the board below it";

    // The card of the holy sword, alone: the screens are away while it shows.
    const Expect onCard[] = {
        {"the card's gold frame", At(card, 76, 400, 4, 300), IsGold, 0.9},
        {"the holy title", At(card, 98, 226, 30, 38), IsGold, 0.8},
        {"the panel between the name and the potentials", At(card, 110, 700, 530, 70), IsNavy, 0.95},
        {"the new-design badge", At(card, 488, 284, 18, 32), IsRed, 0.8},
        {"the OK button", At(card, 270, 1030, 210, 8), IsOrange, 0.9},
    };
    for (const auto& c : onCard)
        EXPECT_GE(Share(card, c.region, c.test), c.share)
            << c.what << ": " << Describe(MeanColor(card, c.region));
    EXPECT_LT(Share(card, At(card, 330, 300, 130, 60), IsBoardBrown), 0.05) << "the board is away";
}

} // namespace
} // namespace render_test
