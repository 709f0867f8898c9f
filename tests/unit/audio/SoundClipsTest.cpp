// The game's procedural sound is synthesised when a mixer first reads it: every clip knows its
// length at once (sources time their playing by it) and makes the same samples whenever it is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/audio/SoundClips.h"

namespace {

TEST(SoundClips, EveryClipIsMadeOnFirstReadWithThePromisedLengthAndPeak) {
    for (int i = 0; i < static_cast<int>(AudioManager::ID_SE::NUM); ++i) {
        SCOPED_TRACE(AudioManager::SE_NAME[static_cast<size_t>(i)]);
        const auto id = static_cast<AudioManager::ID_SE>(i);
        const auto clip = content::MakeSoundEffect(id);
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->IsSynthesised());
        EXPECT_GT(clip->length(), 0.0f);
        const std::vector<float>& samples = clip->data();
        ASSERT_EQ(static_cast<int>(samples.size()), clip->samples());
        float peak = 0.0f;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f) << "audible";
        EXPECT_LE(peak, 1.0f) << "never clips";
        EXPECT_EQ(samples, content::MakeSoundEffect(id)->data()) << "the same clip every time";
    }
    for (const std::string& file : AudioManager::m_BGMfileName) {
        SCOPED_TRACE(file);
        const auto loop = content::MakeMusicLoop(file);
        ASSERT_NE(loop, nullptr);
        EXPECT_FALSE(loop->IsSynthesised());
        EXPECT_GT(loop->length(), 1.0f);
    }
}

} // namespace
