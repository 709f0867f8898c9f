// Screenshot files and the layout of UI texts in the real font.
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/sdl/PngFile.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/sdl/UITextLayout.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running at the same time from sharing a file. Only the path
// is built; each test removes what it writes.
fs::path TempFile(const std::string& name) {
    return fs::temp_directory_path() / ("driftblade-" + std::to_string(::getpid()) + "-" + name);
}

TEST(PngFile, RoundTripKeepsPixelsAndRowOrder) {
    RgbaImage img;
    img.width = 3;
    img.height = 2;
    // Six different pixels of four bytes each, so swapped rows or channels cannot pass. The alphas
    // 128 and 0 also show that colour is kept unchanged under transparency.
    img.pixels = {255, 0,  0,  255, 0,  255, 0,  255, 0,  0,  255, 255, // top row
                  10,  20, 30, 255, 40, 50,  60, 128, 70, 80, 90,  0};
    const fs::path file = TempFile("roundtrip.png");
    std::string error;
    ASSERT_TRUE(WritePng(file, img, error)) << error;
    // A successful write must leave no temporary file beside the picture.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    RgbaImage back;
    ASSERT_TRUE(ReadPng(file, back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, img.pixels);
    fs::remove(file);
}

TEST(PngFile, BadInputIsRefusedWithAReason) {
    std::string error;
    RgbaImage wrong;
    wrong.width = 2;
    wrong.height = 2;
    // A 2x2 picture needs 16 bytes; with 3, the writer has to refuse.
    wrong.pixels.resize(3);
    EXPECT_FALSE(WritePng(TempFile("bad.png"), wrong, error));
    EXPECT_FALSE(error.empty());

    const fs::path junk = TempFile("junk.png");
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // ReadPng opens it.
    std::ofstream(junk) << "not a picture";
    RgbaImage out;
    // Cleared so that the message left by WritePng cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(ReadPng(junk, out, error));
    EXPECT_NE(error.find("not a readable PNG"), std::string::npos);
    EXPECT_FALSE(ReadPng(TempFile("missing.png"), out, error));
    fs::remove(junk);
}

// The tests share one rasterizer, initialised once for the suite. If that fails, SetUp skips each
// test before its body can use it.
class UITextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_raster = std::make_unique<TextRasterizer>();
        s_ok = s_raster->Init();
    }
    static void TearDownTestSuite() { s_raster.reset(); }
    void SetUp() override {
        if (!s_ok) GTEST_SKIP() << "no Japanese font installed";
    }
    // Builds one white run in a rectangle centred on the origin, with x and y as its lower left
    // corner. The size goes into both the run and fontSize; other fields keep their defaults.
    static TextLayoutInput Input(const std::string& text, float width, float height, int size = 20) {
        TextLayoutInput in;
        in.runs = {ui::TextRun{text, glm::vec4(1.0f), static_cast<float>(size)}};
        in.fontSize = size;
        in.rect = Rect{-width / 2, -height / 2, width, height};
        return in;
    }
    static std::unique_ptr<TextRasterizer> s_raster;
    static bool s_ok;
};
std::unique_ptr<TextRasterizer> UITextLayoutTest::s_raster;
bool UITextLayoutTest::s_ok = false;

TEST_F(UITextLayoutTest, FindsAJapaneseFont) {
    const std::string f = s_raster->fontFile();
    EXPECT_FALSE(f.empty());
    EXPECT_GT(s_raster->Advance(U'あ', 20), 10) << "the font has kana";
}

TEST_F(UITextLayoutTest, WrapsJapaneseAnywhereAndLatinBetweenWords) {
    // Ten kana at 20 need about 200 units, so 110 forces a break although the text has no spaces.
    auto placed = LayoutText(Input("あいうえおかきくけこ", 110, 400), *s_raster);
    ASSERT_GE(placed.size(), 2u) << "ten 20 px kana do not fit 110 units";
    for (const auto& p : placed)
        EXPECT_LE(p.rect.width, 112.0f) << p.text;
    // Layout y grows upwards, so a later line has the smaller y.
    EXPECT_LT(placed[1].rect.y, placed[0].rect.y) << "the second line is below the first";

    placed = LayoutText(Input("alpha beta gamma", 80, 400), *s_raster);
    // One piece per line, and the space at each break is dropped from the text.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].text, "alpha");
    EXPECT_EQ(placed[1].text, "beta");
    EXPECT_EQ(placed[2].text, "gamma");
}

TEST_F(UITextLayoutTest, AlignmentPlacesTheBlock) {
    struct Case {
        TextAnchor anchor;
        // Whether the block should touch each edge of the rectangle; the centred text touches
        // none.
        bool left, right, top, bottom;
    };
    const Case cases[] = {{TextAnchor::UpperLeft, true, false, true, false},
                          {TextAnchor::LowerRight, false, true, false, true},
                          {TextAnchor::MiddleCenter, false, false, false, false}};
    for (const auto& c : cases) {
        TextLayoutInput in = Input("あい", 200, 100);
        in.alignment = c.anchor;
        const auto placed = LayoutText(in, *s_raster);
        ASSERT_EQ(placed.size(), 1u);
        const Rect& r = placed[0].rect;
        EXPECT_EQ(std::abs(r.x - in.rect.x) < 1.0f, c.left);
        EXPECT_EQ(std::abs(r.x + r.width - (in.rect.x + in.rect.width)) < 2.0f, c.right);
        // The top edge is y plus height. The vertical checks allow more slack than the left one.
        EXPECT_EQ(std::abs(r.y + r.height - (in.rect.y + in.rect.height)) < 3.0f, c.top);
        EXPECT_EQ(std::abs(r.y - in.rect.y) < 3.0f, c.bottom);
        if (!c.left && !c.right) {
            EXPECT_NEAR(r.x + r.width / 2, 0.0f, 2.0f);
        }
    }
}

TEST_F(UITextLayoutTest, TruncatesLinesBelowTheRectangleUnlessOverflowing) {
    TextLayoutInput in = Input("一\n二\n三\n四", 200, 50);
    // Two lines of size 20 fit into 50 units and a third does not. Input never sets truncate, so
    // this also checks that it is on by default.
    EXPECT_EQ(LayoutText(in, *s_raster).size(), 2u);
    in.truncate = false;
    EXPECT_EQ(LayoutText(in, *s_raster).size(), 4u);
    in = Input("とても長い一行", 10, 5);
    EXPECT_FALSE(LayoutText(in, *s_raster).empty()) << "the first line always shows";
}

TEST_F(UITextLayoutTest, BestFitShrinksUntilTheTextFits) {
    // At size 40 the ten kana would need about 400 units. The width of 120 leaves 12 for each,
    // hence a size well under 20; with wrapping off, a second line is no way out.
    TextLayoutInput in = Input("あいうえおかきくけこ", 120, 30, 40);
    in.bestFit = true;
    in.bestFitMin = 8;
    in.bestFitMax = 40;
    in.wrap = false;
    const auto placed = LayoutText(in, *s_raster);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_LE(placed[0].rect.width, 121.0f);
    EXPECT_LT(placed[0].pixelSize, 20);
}

TEST_F(UITextLayoutTest, RunsKeepTheirColourAndSize) {
    TextLayoutInput in = Input("", 400, 100);
    // Replaces the empty run from Input. Each run keeps its own piece, and pixelsPerUnit doubles
    // its size: 20 becomes 40 and 40 becomes 80.
    in.runs = {ui::TextRun{"赤", {1, 0, 0, 1}, 20}, ui::TextRun{"大", {1, 1, 1, 1}, 40}};
    in.pixelsPerUnit = 2.0f; // a canvas drawn at twice its units
    const auto placed = LayoutText(in, *s_raster);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(placed[0].pixelSize, 40);
    EXPECT_EQ(placed[1].pixelSize, 80);
    EXPECT_GT(placed[1].rect.x, placed[0].rect.x);
}

} // namespace
} // namespace engine::sdl
