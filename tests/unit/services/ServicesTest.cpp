/*
 * Exercises the platform services a game calls (rewarded video, sharing, screenshots, store page,
 * quitting), both the desktop versions and the fakes used in tests. Fakes record calls or let the
 * test fire events by hand; the desktop ones run against a temporary folder, an in-memory
 * clipboard and harmless command-line programs. Screenshots are checked by decoding the written
 * PNG again. The last test covers the shared Services object, whose members a host may replace
 * until a reset puts the doubles back.
 */
#include "engine/services/Services.h"
#include "engine/services/PngWriter.h"
#include "engine/net/Http.h"

#include "unit/storage/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Counts the callbacks of a video. The functions it hands out point back to this object, so it
// must still exist when they are called.
struct Events {
    int rewards = 0;
    int closes = 0;
    std::function<void()> Reward() {
        return [this] { ++rewards; };
    }
    std::function<void()> Close() {
        return [this] { ++closes; };
    }
};

TEST(RewardedVideoTest, FakeLetsTheTestPlayTheEvents) {
    FakeRewardedVideo video;
    Events ev;
    // Nothing loaded: Show closes at once without a reward.
    video.Show(ev.Reward(), ev.Close());
    EXPECT_EQ(ev.closes, 1);
    EXPECT_FALSE(video.IsShowing());

    video.Load();
    ASSERT_TRUE(video.IsReady());
    video.Show(ev.Reward(), ev.Close());
    EXPECT_TRUE(video.IsShowing());
    EXPECT_FALSE(video.IsReady()) << "a shown video is used up";
    EXPECT_TRUE(video.TriggerReward());
    // The first close is accepted and ends the showing, so the second finds nothing to close and
    // returns false.
    EXPECT_TRUE(video.TriggerClose());
    EXPECT_FALSE(video.TriggerClose());
    EXPECT_EQ(ev.rewards, 1);
    // One close from the Show without a loaded video and one from the trigger.
    EXPECT_EQ(ev.closes, 2);

    video.SetLoadSucceeds(false);
    video.Load();
    EXPECT_FALSE(video.IsReady());
    // Failed loads count as well.
    EXPECT_EQ(video.Loads(), 2);
}

TEST(RewardedVideoTest, LocalCountdownRewardsAtTheEndOrClosesEarly) {
    LocalRewardedVideo video(5.0);
    Events ev;
    video.Load();
    video.Show(ev.Reward(), ev.Close());
    ASSERT_TRUE(video.IsShowing());
    video.Update(4.0);
    EXPECT_DOUBLE_EQ(video.SecondsLeft(), 1.0);
    EXPECT_EQ(ev.rewards + ev.closes, 0);
    // The countdown reaches zero exactly here: 4 + 1 = 5. Both callbacks fire in this one update.
    video.Update(1.0);
    EXPECT_EQ(ev.rewards, 1);
    EXPECT_EQ(ev.closes, 1);
    EXPECT_FALSE(video.IsShowing());

    video.Load();
    video.Show(ev.Reward(), ev.Close());
    video.Update(2.0);
    video.Close();
    EXPECT_EQ(ev.rewards, 1) << "closed early: no reward";
    EXPECT_EQ(ev.closes, 2);
    // Time that passes after an early close must not fire the callbacks a second time.
    video.Update(10.0);
    EXPECT_EQ(ev.closes, 2);
}

TEST(RewardedVideoTest, LocalCallbackMayShowTheNextVideo) {
    LocalRewardedVideo video(1.0);
    Events ev;
    video.Load();
    // Starts the next video from inside the close callback. This works only if the finished
    // video's state is put away before the callback runs; clearing it afterwards would wipe out
    // the new showing.
    video.Show(ev.Reward(), [&] {
        ++ev.closes;
        video.Load();
        video.Show(ev.Reward(), ev.Close());
    });
    video.Update(1.0);
    EXPECT_TRUE(video.IsShowing());
    // The second video has its own full second, and its end brings both counters to 2.
    video.Update(1.0);
    EXPECT_EQ(ev.rewards, 2);
    EXPECT_EQ(ev.closes, 2);
}

TEST(ShareSheetTest, DesktopCopiesTextAndSavesImagesWithoutOverwriting) {
    testutil::TestFolder folder;
    // Points the picture folder into the test folder, so nothing lands among the user's own
    // pictures.
    testutil::ScopedEnv pictures("DRIFTBLADE_PICTURES_HOME", (folder.Path() / "Pictures").string());
    auto clipboard = std::make_shared<MemoryClipboard>();
    DesktopShareSheet sheet(clipboard);

    sheet.ShareText("聖剣を作った！", "https://example.invalid/app");
    EXPECT_EQ(clipboard->GetText(), "聖剣を作った！\nhttps://example.invalid/app");
    // Without a link there is no trailing line break either.
    sheet.ShareText("only text", "");
    EXPECT_EQ(clipboard->GetText(), "only text");

    const auto shot = folder / "shot.png";
    testutil::WriteFile(shot, "png bytes");
    sheet.ShareImage("caption", shot);
    const fs::path first = sheet.LastSavedImage();
    // The same source shared twice must give two files; the later checks read both back.
    sheet.ShareImage("caption", shot);
    const fs::path second = sheet.LastSavedImage();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), folder.Path() / "Pictures");
    EXPECT_EQ(testutil::ReadFile(first), "png bytes");
    EXPECT_EQ(testutil::ReadFile(second), "png bytes");
    EXPECT_EQ(clipboard->GetText(), "caption");

    sheet.ShareImage("caption", folder / "missing.png");
    // A failed save empties the path instead of leaving the previous one, so a caller can tell
    // that this share saved nothing.
    EXPECT_TRUE(sheet.LastSavedImage().empty());
}

TEST(ShareSheetTest, FakeRecordsWhatWasShared) {
    FakeShareSheet sheet;
    sheet.ShareText("t", "u");
    sheet.ShareImage("i", "/x.png");
    ASSERT_EQ(sheet.SharedItems().size(), 2u);
    EXPECT_EQ(sheet.SharedItems()[0].url, "u");
    EXPECT_EQ(sheet.SharedItems()[1].image, fs::path("/x.png"));
}

// Reads the stored-deflate IDAT back; a real decoder would accept what this accepts.
std::vector<std::uint8_t> DecodeStoredPng(const std::string& png, int& width, int& height) {
    // PNG stores numbers high byte first. The casts to unsigned matter because a signed char of
    // 0x80 or more would spill ones into the higher bits.
    auto be32 = [&](size_t at) {
        return (std::uint32_t(std::uint8_t(png[at])) << 24) |
               (std::uint32_t(std::uint8_t(png[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(png[at + 2])) << 8) | std::uint32_t(std::uint8_t(png[at + 3]));
    };
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    std::string idat;
    std::vector<std::string> order;
    // A chunk is length, type, data and checksum, so even an empty one takes 12 bytes.
    for (size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t len = be32(at);
        const std::string type = png.substr(at + 4, 4);
        order.push_back(type);
        const auto* typeAndData = reinterpret_cast<const std::uint8_t*>(png.data() + at + 4);
        // The checksum covers the type and the data but not the length, hence len + 4 bytes
        // starting at the type.
        EXPECT_EQ(be32(at + 8 + len), PngWriter::Crc32(typeAndData, len + 4)) << type;
        if (type == "IHDR") {
            width = int(be32(at + 8));
            height = int(be32(at + 12));
            // Bit depth 8, colour type 6 (RGBA), then default compression, default filtering and
            // no interlacing. The explicit length 5 is needed because the literal contains zero
            // bytes.
            EXPECT_EQ(png.substr(at + 16, 5), std::string("\x08\x06\x00\x00\x00", 5));
        }
        if (type == "IDAT") idat += png.substr(at + 8, len);
        at += 12 + len;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    std::string raw;
    // Skips the two-byte zlib header in front of the first deflate block.
    size_t at = 2;
    for (bool last = false; !last && at + 5 <= idat.size();) {
        // The lowest bit marks the final block. A stored block then has its length, low byte
        // first, and the same length with all bits flipped, followed by the plain bytes.
        last = idat[at] & 1;
        const size_t len = std::uint8_t(idat[at + 1]) | (std::uint8_t(idat[at + 2]) << 8);
        const size_t nlen = std::uint8_t(idat[at + 3]) | (std::uint8_t(idat[at + 4]) << 8);
        EXPECT_EQ(len ^ 0xFFFF, nlen);
        raw += idat.substr(at + 5, len);
        at += 5 + len;
    }
    std::vector<std::uint8_t> pixels;
    // Each row in the raw data is one filter byte and then four bytes a pixel. For a 2x2 image a
    // row takes 9 bytes, so the second row's filter byte is at 9 and its pixels are at 10 to 17.
    const size_t row = size_t(width) * 4;
    for (size_t y = 0; y < size_t(height); ++y) {
        EXPECT_EQ(raw[y * (row + 1)], 0) << "filter byte";
        pixels.insert(pixels.end(), raw.begin() + long(y * (row + 1) + 1),
                      raw.begin() + long((y + 1) * (row + 1)));
    }
    return pixels;
}

TEST(ScreenCaptureTest, FakeWritesAValidPng) {
    testutil::TestFolder folder;
    FakeScreenCapture capture;
    ASSERT_TRUE(capture.Capture(folder / "shots" / "a.png"));
    const auto png = testutil::ReadFile(folder / "shots" / "a.png");
    ASSERT_TRUE(png);
    int w = 0, h = 0;
    const auto pixels = DecodeStoredPng(*png, w, h);
    EXPECT_EQ(w, FakeScreenCapture::kWidth);
    EXPECT_EQ(h, FakeScreenCapture::kHeight);
    // Four pixels of four bytes, which makes index 15 the alpha of the last pixel.
    EXPECT_EQ(pixels.size(), 16u);
    EXPECT_EQ(pixels[0], 255);  // top-left red
    EXPECT_EQ(pixels[15], 128); // bottom-right alpha
    capture.SetFails(true);
    EXPECT_FALSE(capture.Capture(folder / "b.png"));
    // The failed capture isn't recorded, so the one entry is the earlier success.
    EXPECT_EQ(capture.Captured().size(), 1u);
}

TEST(ScreenCaptureTest, PngSpansSeveralStoredBlocksAndRejectsBadSizes) {
    const int w = 200, h = 100; // 80 KB of pixels: two deflate blocks
    // With a filter byte for each of the 100 rows this gives 80100 raw bytes, more than the 65535
    // a stored block can hold.
    std::vector<std::uint8_t> rgba(size_t(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = std::uint8_t(i * 7);
    int dw = 0, dh = 0;
    EXPECT_EQ(DecodeStoredPng(PngWriter::Encode(w, h, rgba), dw, dh), rgba);
    EXPECT_TRUE(PngWriter::Encode(0, 1, {}).empty());
    // A 2x2 image needs 16 bytes; with 15 the encoder returns nothing instead of reading past the
    // end.
    EXPECT_TRUE(PngWriter::Encode(2, 2, std::vector<std::uint8_t>(15)).empty());
    EXPECT_TRUE(PngWriter::Encode(PngWriter::kMaxSide + 1, 1, {}).empty());
}

TEST(StorePageTest, DesktopOpensOnlyWebUrls) {
    // The Unix program true ignores its arguments and succeeds, so no browser opens, and a failure
    // in the loop below can come only from the URL check.
    DesktopStorePage page("true");
    page.Open("https://example.invalid/app");
    EXPECT_TRUE(page.LastOpenSucceeded());
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b",
                            "-https://x", "https://x\n--flag"}) {
        page.Open(bad);
        EXPECT_FALSE(page.LastOpenSucceeded()) << bad;
    }
    // The program false starts but exits with an error, so the opener's exit status counts too,
    // not just whether it could be started.
    DesktopStorePage failing("false");
    failing.Open("https://example.invalid/app");
    EXPECT_FALSE(failing.LastOpenSucceeded());
    DesktopStorePage missing("no-such-opener-program");
    missing.Open("https://example.invalid/app");
    EXPECT_FALSE(missing.LastOpenSucceeded());

    FakeStorePage fake;
    fake.Open("https://example.invalid/app");
    EXPECT_EQ(fake.Opened(), std::vector<std::string>{"https://example.invalid/app"});
}

TEST(QuitTest, DesktopRecordsAndNotifiesFakeCounts) {
    DesktopQuit quit;
    int notified = 0;
    quit.SetOnQuit([&] { ++notified; });
    EXPECT_FALSE(quit.Requested());
    // Quit returns to the caller: it records the request, calls the handler once and leaves ending
    // the program to others.
    quit.Quit();
    EXPECT_TRUE(quit.Requested());
    EXPECT_EQ(notified, 1);
    FakeQuit fake;
    fake.Quit();
    EXPECT_EQ(fake.Calls(), 1);
}

TEST(ServicesTest, DefaultsAreDoublesAndHostSwapsAreUndone) {
    // Services is shared by the whole process, so a known state is set before the defaults are
    // examined.
    Services::ResetToDoubles();
    Services& s = Services::Get();
    EXPECT_NE(dynamic_cast<FakeRewardedVideo*>(s.rewardedVideo.get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeReachability*>(s.reachability.get()), nullptr);
    // Empty until the callback runs. An empty optional doesn't equal false, so the check also
    // fails if no answer ever arrives.
    std::optional<bool> online;
    s.reachability->Check([&](bool _reachable) { online = _reachable; });
    engine::HttpClient::Main().Poll();
    EXPECT_EQ(online, false) << "headless runs are offline by default";
    for (const void* p :
         {static_cast<const void*>(s.shareSheet.get()), static_cast<const void*>(s.clipboard.get()),
          static_cast<const void*>(s.screenCapture.get()), static_cast<const void*>(s.storePage.get()),
          static_cast<const void*>(s.quit.get())})
        EXPECT_NE(p, nullptr);

    auto quit = std::make_shared<DesktopQuit>();
    s.quit = quit;
    // Goes through Get again to show that the swap made through the reference s is seen by every
    // caller. The local pointer keeps the DesktopQuit readable.
    Services::Get().quit->Quit();
    EXPECT_TRUE(quit->Requested());
    Services::ResetToDoubles();
    EXPECT_NE(dynamic_cast<FakeQuit*>(Services::Get().quit.get()), nullptr);
}

} // namespace
