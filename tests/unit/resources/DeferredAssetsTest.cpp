// The queue of loaded art and sound still to be made: what a desktop host makes ahead of use.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/resources/DeferredAssets.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

// Registers three textures whose painting is put off, one made at once, and one clip of each kind.
// The painters log their path, which lets a test tell loading, painting and painting order apart.
struct DeferredAssetsTest : ::testing::Test {
    std::vector<std::string> painted; // in the order the painters ran

    void SetUp() override {
        // The registry is static and shared between tests, so each starts from an empty one.
        Resources::ClearAll();
        for (const char* path : {"Texture/a", "Texture/b", "Texture/c"})
            Resources::RegisterTexture(path, [this, p = std::string(path)] {
                // The size is stated up front, before any pixels exist, and matches what the
                // painter returns. The path is copied into the painter because it runs long after
                // this loop.
                return Texture::Deferred(2, 2, p, [this, p] {
                    painted.push_back(p);
                    return Texture::Solid(2, 2, colors::red);
                });
            });
        Resources::RegisterTexture("Texture/made", [] { return Texture::Solid(2, 2, colors::red); });
        Resources::RegisterAudioClip("Sound/later", [] {
            // The stated 10 samples match the vector the generator returns later.
            return AudioClip::Deferred("later", 1000, 10, [] { return std::vector<float>(10, 0.5f); });
        });
        Resources::RegisterAudioClip("Sound/made", [] { return AudioClip::Create("made", 1000, {0.5f}); });
    }
    // The registered generators hold a pointer to this fixture, so they must be gone before it is.
    void TearDown() override { Resources::ClearAll(); }
};

TEST_F(DeferredAssetsTest, PaintsLoadedTexturesOldestFirstAndAtLeastOneASlice) {
    auto a = Resources::Load<Texture>("Texture/a");
    auto b = Resources::Load<Texture>("Texture/b");
    auto c = Resources::Load<Texture>("Texture/c");
    Resources::Load<Texture>("Texture/made");
    Resources::Load<Texture>("Texture/a"); // a second load of a cached texture queues nothing
    EXPECT_EQ(DeferredAssets::PendingTextures(), 3) << "a texture made at once is not queued";
    EXPECT_TRUE(painted.empty()) << "loading alone paints nothing";

    // The time budget is zero, yet one texture is painted, so a caller with no time to spare still
    // gets through the queue slice by slice.
    const auto first = DeferredAssets::PaintFor(std::chrono::nanoseconds::zero());
    ASSERT_EQ(first.size(), 1u) << "a slice with no time left still paints one";
    EXPECT_EQ(first[0], a);
    EXPECT_TRUE(a->IsPainted());

    // Ample time for 2x2 textures, so this call drains what is left, in load order.
    const auto rest = DeferredAssets::PaintFor(std::chrono::seconds(10));
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0], b);
    EXPECT_EQ(rest[1], c);
    EXPECT_EQ(painted, (std::vector<std::string>{"Texture/a", "Texture/b", "Texture/c"}));
    EXPECT_EQ(DeferredAssets::PendingTextures(), 0);
    EXPECT_TRUE(DeferredAssets::PaintFor(std::chrono::seconds(10)).empty());
}

TEST_F(DeferredAssetsTest, SkipsTexturesAReadPaintedFirstOrThatAreGone) {
    auto a = Resources::Load<Texture>("Texture/a");
    auto b = Resources::Load<Texture>("Texture/b");
    auto c = Resources::Load<Texture>("Texture/c");
    a->pixels(); // a screen showed it first
    // Both the local pointer and the cache own b, so both must let go. The drop in the pending
    // count shows that the queue itself doesn't keep a texture alive.
    b.reset();
    Resources::ClearCache(); // nothing holds b any more
    // Three were queued; a is painted already and b is gone, which leaves c.
    EXPECT_EQ(DeferredAssets::PendingTextures(), 1);

    const auto made = DeferredAssets::PaintFor(std::chrono::nanoseconds::zero());
    ASSERT_EQ(made.size(), 1u) << "the slice's one is the next still to paint, not a skipped one";
    EXPECT_EQ(made[0], c);
    EXPECT_EQ(painted, (std::vector<std::string>{"Texture/a", "Texture/c"})) << "each painted once";
}

TEST_F(DeferredAssetsTest, HandsOverClipsStillToBeMadeWithoutMakingThem) {
    auto later = Resources::Load<AudioClip>("Sound/later");
    Resources::Load<AudioClip>("Sound/made");
    Resources::Load<Texture>("Texture/a");
    EXPECT_EQ(DeferredAssets::PendingClips(), 1);

    // One texture was loaded, so one is painted, however much time remains.
    EXPECT_EQ(DeferredAssets::PaintFor(std::chrono::seconds(10)).size(), 1u) << "painting leaves clips be";
    // Taking moves the clips out of the queue: the caller now has them, and a second call returns
    // nothing.
    const auto clips = DeferredAssets::TakeClips();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0], later);
    EXPECT_FALSE(later->IsSynthesised()) << "the taker makes it, on its own thread";
    EXPECT_EQ(DeferredAssets::PendingClips(), 0);
    EXPECT_TRUE(DeferredAssets::TakeClips().empty());
}

} // namespace
