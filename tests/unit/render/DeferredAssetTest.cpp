// Pictures and sound made on first use: the promised size holds before, the content after, and
// a maker that breaks its promise leaves a usable asset.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

// Exercises textures and audio clips whose content comes from a callable that runs on the first
// read. Counters inside the callables show when and how often it runs: zero times after creation,
// once after reads, twice when a texture is released and read again. The texture tests go from the
// first paint through early writes and mismatched sizes to ReleasePixels, which succeeds only for
// a painted, unchanged picture that has not been released and read back. The clip tests cover
// padding and two threads reading at once.
TEST(DeferredTexture, PaintsOnFirstPixelReadAndKeepsItsIdentity) {
    // Declared before the texture because the callable holds a reference to it and may run as long
    // as the texture lives.
    int painted = 0;
    auto tex = Texture::Deferred(4, 2, "Texture/later", [&painted] {
        ++painted;
        return Texture::Solid(4, 2, Color{1, 0, 0, 1});
    });
    EXPECT_EQ(tex->width(), 4);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_FALSE(tex->IsPainted());
    // Taken before the first read, so the comparison at the end spans the paint itself.
    const uint64_t revision = tex->revision();
    EXPECT_EQ(painted, 0) << "nothing painted before the pixels are asked for";

    struct Read {
        const char* name;
        bool (*red)(Texture&);
    };
    // The first entry triggers the paint and the second finds it done, so a count of 1 at the end
    // covers both ways of reading. Pixels are bytes in RGBA order: index 0 is red, index 1 green.
    const Read reads[] = {
        {"pixels", [](Texture& t) { return t.pixels()[0] == 255 && t.pixels()[1] == 0; }},
        {"GetPixel", [](Texture& t) { return t.GetPixel(3, 1).r == 1.0f && t.GetPixel(3, 1).g == 0.0f; }},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(r.red(*tex));
    }
    EXPECT_TRUE(tex->IsPainted());
    EXPECT_EQ(painted, 1) << "painted once";
    EXPECT_EQ(tex->revision(), revision) << "painting is not a change a host must upload twice";
    EXPECT_EQ(tex->pixels().size(), 4u * 2u * 4u);
}

TEST(DeferredTexture, WritesBeforeThePaintLandOnThePaintedPicture) {
    auto tex = Texture::Deferred(2, 2, "Texture/edit", [] {
        return Texture::Solid(2, 2, Color{0, 0, 1, 1});
    });
    // Nothing has been read yet, so this write has to bring the paint forward or be kept for it. A
    // paint that simply ran later would turn (0, 0) blue again.
    tex->SetPixel(0, 0, Color{0, 1, 0, 1});
    EXPECT_EQ(tex->GetPixel(0, 0).g, 1.0f);
    EXPECT_EQ(tex->GetPixel(1, 1).b, 1.0f);
}

TEST(DeferredTexture, APictureOfAnotherSizeOrNoneStillGivesThePromisedSize) {
    // Promised 3x3 but made 2x5: they share columns 0-1 and rows 0-2, so (1, 1) lies in the part
    // that is kept.
    auto wrong = Texture::Deferred(3, 3, "Texture/wrong", [] {
        return Texture::Solid(2, 5, Color{0, 1, 0, 1});
    });
    EXPECT_EQ(wrong->pixels().size(), 3u * 3u * 4u);
    EXPECT_EQ(wrong->GetPixel(1, 1).g, 1.0f) << "the overlapping part is kept";
    // A null picture must still give 2 * 2 * 4 = 16 bytes; their values are left open here.
    auto none = Texture::Deferred(2, 2, "Texture/none", [] { return std::shared_ptr<Texture>(); });
    EXPECT_EQ(none->pixels().size(), 2u * 2u * 4u);
}

// A host frees an uploaded picture's pixels; a later read paints it again, once, and keeps it.
TEST(DeferredTexture, AReleasedPictureIsPaintedAgainOnceAndThenKept) {
    int painted = 0;
    auto tex = Texture::Deferred(2, 2, "Texture/again", [&painted] {
        ++painted;
        return Texture::Solid(2, 2, Color{1, 0, 0, 1});
    });
    // A copy, not a reference, because the release below drops the texture's own pixels. This read
    // also does the first paint, without which there would be nothing to release.
    const std::vector<uint8_t> first = tex->pixels();
    const uint64_t revision = tex->revision();
    ASSERT_TRUE(tex->ReleasePixels());
    EXPECT_FALSE(tex->IsPainted());
    EXPECT_EQ(tex->width(), 2) << "the size stays";
    // This read runs the callable a second time, which takes the count from 1 to 2.
    EXPECT_EQ(tex->pixels(), first) << "the same picture again";
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(tex->revision(), revision) << "nothing for a host to upload again";
    EXPECT_FALSE(tex->ReleasePixels()) << "read after a release: kept from then on";
    EXPECT_TRUE(tex->IsPainted());
    tex->pixels();
    EXPECT_EQ(painted, 2);
}

// What cannot be painted again the same is never released.
TEST(DeferredTexture, OnlyAnUnchangedPaintedPictureIsReleased) {
    // Builds a fresh texture for each case, so a change made in one cannot reach the next.
    auto blue = [] {
        return Texture::Deferred(2, 2, "Texture/kept", [] {
            return Texture::Solid(2, 2, Color{0, 0, 1, 1});
        });
    };
    const struct {
        const char* name;
        std::shared_ptr<Texture> (*make)(std::shared_ptr<Texture>);
        bool painted;
    } cases[] = {
        {"not painted yet", [](std::shared_ptr<Texture> t) { return t; }, false},
        {"made whole, not deferred",
         [](std::shared_ptr<Texture>) {
             // Ignores the deferred texture it is given: this one has no callable that could paint
             // it again.
             return Texture::Solid(2, 2, Color{1, 1, 1, 1});
         },
         true},
        {"a pixel set after the paint",
         [](std::shared_ptr<Texture> t) {
             // Paints first and then changes one pixel, so a repaint would lose the green.
             t->SetPixel(0, 0, Color{0, 1, 0, 1});
             return t;
         },
         true},
        {"changed through its pixel list",
         [](std::shared_ptr<Texture> t) {
             // Index 1 is the green byte of the first pixel. The write goes through a reference,
             // so handing out the list has to count as a change by itself.
             t->MutablePixels()[1] = 255;
             return t;
         },
         true},
        {"filled",
         [](std::shared_ptr<Texture> t) {
             t->Fill(Color{0, 1, 0, 1});
             return t;
         },
         true},
        {"replaced",
         [](std::shared_ptr<Texture> t) {
             t->SetPixels(2, 2, std::vector<uint8_t>(16, 7));
             return t;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tex = c.make(blue());
        // Reading pixels() would paint the "not painted yet" case and spoil it, so that case gets
        // an empty list and is compared by its flag alone.
        const std::vector<uint8_t> before = c.painted ? tex->pixels() : std::vector<uint8_t>();
        EXPECT_FALSE(tex->ReleasePixels());
        EXPECT_EQ(tex->IsPainted(), c.painted);
        if (c.painted) {
            EXPECT_EQ(tex->pixels(), before) << "the change stays";
        }
    }
}

TEST(DeferredAudioClip, HasItsLengthAtOnceAndSamplesOnFirstRead) {
    int made = 0;
    auto clip = AudioClip::Deferred("SE_later", 1000, 500, [&made] {
        ++made;
        return std::vector<float>(500, 0.25f);
    });
    // 500 samples at 1000 per second make 0.5 s, worked out without running the callable.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->samples(), 500);
    EXPECT_FALSE(clip->IsSynthesised());
    EXPECT_EQ(made, 0);
    ASSERT_EQ(clip->data().size(), 500u);
    EXPECT_EQ(clip->data()[499], 0.25f);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(clip->IsSynthesised());

    // Four samples are made where ten were promised, so indices 4 to 9 are filled with silence;
    // index 9 is the last of them.
    auto shortClip = AudioClip::Deferred("SE_short", 1000, 10, [] { return std::vector<float>(4, 1.0f); });
    ASSERT_EQ(shortClip->data().size(), 10u) << "padded to the promised length";
    EXPECT_EQ(shortClip->data()[9], 0.0f);
}

TEST(DeferredAudioClip, TwoThreadsReadingAtOnceMakeItOnce) {
    // Atomic because either thread may be the one that runs the callable, and a failing clip could
    // run it on both.
    std::atomic<int> made{0};
    auto clip = AudioClip::Deferred("BGM_shared", 1000, 1000, [&made] {
        ++made;
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // long enough for both to be inside
        return std::vector<float>(1000, 0.5f);
    });
    // Each thread writes its own element, and the join comes before seen[0] is read, so the array
    // needs no lock.
    float seen[2] = {0.0f, 0.0f};
    std::thread other([&] { seen[0] = clip->data().back(); });
    seen[1] = clip->data().back();
    other.join();
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(seen[0], 0.5f) << "the thread that waited sees the finished samples";
    EXPECT_EQ(seen[1], 0.5f);
    EXPECT_TRUE(clip->IsSynthesised());
}

} // namespace
