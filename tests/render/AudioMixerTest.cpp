// The desktop mixer: what the device hears for the voices the engine submits.
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/AudioMixer.h"

namespace engine::sdl {
namespace {

constexpr int kRate = 1000; // output samples per second, small so lengths are easy to read

// A flat, non-zero clip makes the output easy to judge: its level shows the gain, and the number
// of non-zero frames shows how long it sounded.
std::shared_ptr<AudioClip> Constant(float value, int samples, int frequency = kRate) {
    return AudioClip::Create("c", frequency, std::vector<float>(static_cast<size_t>(samples), value));
}

AudioVoice Voice(uint64_t id, std::shared_ptr<const AudioClip> clip, float volume = 1.0f, float pitch = 1.0f,
                 bool loop = false) {
    AudioVoice v;
    v.id = id;
    v.clip = std::move(clip);
    v.volume = volume;
    v.pitch = pitch;
    v.loop = loop;
    return v;
}

// A new voice goes in both lists: `started` begins it, `voices` names it as live. Later frames
// that only keep or change a voice fill `voices` alone.
AudioFrame Start(const AudioVoice& v) {
    AudioFrame f;
    f.started.push_back(v);
    f.voices.push_back(v);
    return f;
}

// Left channel of the next n output frames.
std::vector<float> Left(AudioMixer& m, int n) {
    // The buffer is interleaved stereo, so n frames need 2n floats. Mixing moves the voices on, so
    // successive calls hear successive stretches; some tests call this only to advance the
    // playback.
    std::vector<float> buf(static_cast<size_t>(n) * 2);
    m.Mix(buf.data(), n);
    std::vector<float> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(buf[static_cast<size_t>(i) * 2], buf[static_cast<size_t>(i) * 2 + 1])
            << "mono clips play centred";
        out[static_cast<size_t>(i)] = buf[static_cast<size_t>(i) * 2];
    }
    return out;
}

// Counts sounding frames; the small threshold keeps rounding residue at the end of a fade from
// counting as sound.
int CountNonZero(const std::vector<float>& v) {
    int n = 0;
    for (float x : v)
        if (std::abs(x) > 1e-6f) ++n;
    return n;
}

TEST(AudioMixer, OneShotPlaysOnceAtItsVolume) {
    AudioMixer m(kRate);
    m.Submit(Start(Voice(1, Constant(0.5f, 300), 0.6f)));
    // Mixes 100 frames more than the clip holds, so the count of 300 also shows that silence
    // follows the end. The level is 0.5 * 0.6 = 0.3.
    const auto out = Left(m, 400);
    EXPECT_NEAR(out[0], 0.3f, 1e-5f) << "a voice from its start plays at once, without a fade-in";
    EXPECT_NEAR(out[299], 0.3f, 1e-5f);
    EXPECT_EQ(CountNonZero(out), 300);
    // The finished voice is checked after another Submit, with nothing live in it.
    m.Submit(AudioFrame{});
    EXPECT_EQ(m.voiceCount(), 0) << "finished voices are dropped";
}

// Expected length is samples * output rate / (clip rate * pitch): 400 samples at clip rate 500 and
// pitch 1 last 400 * 1000 / 500 = 800 frames. The tolerance of 2 leaves room for rounding at the
// clip's end.
TEST(AudioMixer, PitchAndClipRateSetTheLength) {
    struct Case {
        int clipRate;
        float pitch;
        int expectedFrames;
    };
    for (const Case c : {Case{kRate, 1.0f, 400}, Case{kRate, 2.0f, 200}, Case{kRate, 0.5f, 800},
                         Case{kRate / 2, 1.0f, 800}, Case{kRate * 2, 1.0f, 200}}) {
        AudioMixer m(kRate);
        m.Submit(Start(Voice(1, Constant(0.5f, 400, c.clipRate), 1.0f, c.pitch)));
        const int played = CountNonZero(Left(m, 2000));
        EXPECT_NEAR(played, c.expectedFrames, 2) << "clip rate " << c.clipRate << " pitch " << c.pitch;
    }
}

TEST(AudioMixer, ResamplingInterpolatesBetweenSamples) {
    AudioMixer m(kRate);
    // Two samples a second apart at half the output rate: the output walks from 0 to 1 in between.
    m.Submit(Start(Voice(1, AudioClip::Create("ramp", kRate / 2, {0.0f, 1.0f, 1.0f}))));
    // Each output frame moves half a clip sample, so the frames read positions 0, 0.5 and 1; the
    // middle one is the average of 0 and 1.
    const auto out = Left(m, 4);
    EXPECT_NEAR(out[0], 0.0f, 1e-5f);
    EXPECT_NEAR(out[1], 0.5f, 1e-5f);
    EXPECT_NEAR(out[2], 1.0f, 1e-5f);
}

TEST(AudioMixer, VolumeChangesAndStopsAreRampedNotStepped) {
    AudioMixer m(kRate);
    const auto clip = Constant(1.0f, 5000);
    m.Submit(Start(Voice(1, clip, 1.0f)));
    // Plays at full level first, so that the volume change has something to ramp down from.
    Left(m, 10);
    AudioFrame quieter;
    quieter.voices.push_back(Voice(1, clip, 0.0f));
    m.Submit(quieter);
    // The ramp's length in output frames, taken from the mixer's own constant so the checks below
    // follow if it changes.
    const int ramp = static_cast<int>(AudioMixer::kRampSeconds * kRate);
    auto out = Left(m, ramp + 5);
    // Halfway through a fade from 1 to 0 the level should be near 0.5; the wide bounds leave the
    // curve's exact shape open.
    EXPECT_GT(out[ramp / 2], 0.3f);
    EXPECT_LT(out[ramp / 2], 0.7f);
    EXPECT_NEAR(out[ramp + 2], 0.0f, 1e-5f);
    for (size_t i = 1; i < out.size(); ++i)
        EXPECT_LE(out[i], out[i - 1] + 1e-6f) << "a fade only goes down";

    // A fresh mixer for the second case: the stop names the voice by id, and the voice must fade
    // over the same ramp, giving about `ramp` non-zero frames before silence.
    AudioMixer s(kRate);
    s.Submit(Start(Voice(7, clip, 1.0f)));
    Left(s, 10);
    AudioFrame stop;
    stop.stopped.push_back(7);
    s.Submit(stop);
    out = Left(s, ramp * 2);
    EXPECT_GT(out[0], 0.9f) << "a stop fades instead of cutting";
    EXPECT_NEAR(CountNonZero(out), ramp, 2);
    s.Submit(AudioFrame{});
    EXPECT_EQ(s.voiceCount(), 0);
}

TEST(AudioMixer, MusicLoopsUntilTheEngineDropsIt) {
    AudioMixer m(kRate);
    const auto clip = Constant(0.25f, 100);
    const AudioVoice music = Voice(3, clip, 1.0f, 1.0f, true);
    m.Submit(Start(music));
    // The clip is far shorter than the stretch mixed, so a gap at any loop seam would lower the
    // count.
    EXPECT_EQ(CountNonZero(Left(m, 1000)), 1000) << "ten times round a 100-sample loop";
    AudioFrame stillPlaying;
    stillPlaying.voices.push_back(music);
    m.Submit(stillPlaying);
    EXPECT_EQ(CountNonZero(Left(m, 500)), 500);
    m.Submit(AudioFrame{}); // gone from the live list: the scene that held it is gone
    // Less than one round of the loop may still sound, which leaves room for a fade-out but not
    // for continued looping.
    EXPECT_LT(CountNonZero(Left(m, 500)), 100);
}

TEST(AudioMixer, PausedVoiceHoldsItsPlace) {
    AudioMixer m(kRate);
    const auto clip = Constant(0.5f, 300);
    AudioVoice v = Voice(1, clip);
    m.Submit(Start(v));
    Left(m, 100);
    AudioFrame paused;
    v.paused = true;
    paused.voices.push_back(v);
    m.Submit(paused);
    // No frame at all may sound once paused, and the 500 frames mixed here must not use up the
    // clip: 300 samples less the 100 already heard leave the 200 expected after resuming.
    EXPECT_EQ(CountNonZero(Left(m, 500)), 0);
    AudioFrame resumed;
    v.paused = false;
    resumed.voices.push_back(v);
    m.Submit(resumed);
    EXPECT_EQ(CountNonZero(Left(m, 500)), 200) << "the rest of the clip after the pause";
}

TEST(AudioMixer, ManyLoudVoicesStayInRange) {
    AudioMixer m(kRate);
    for (uint64_t id = 1; id <= 20; ++id)
        m.Submit(Start(Voice(id, Constant(0.9f, 100))));
    // Twenty voices at 0.9 could add up to 18, far over full scale. The upper bound demands
    // limiting, the lower one that the limiting doesn't make the mix quiet.
    for (float x : Left(m, 50)) {
        EXPECT_LE(x, 1.0f);
        EXPECT_GT(x, 0.8f);
    }
    // Once the crowd is gone, a single voice plays at its own level again.
    AudioMixer quiet(kRate);
    quiet.Submit(Start(Voice(1, Constant(0.95f, 100))));
    // Just below full scale, where a limiter that acts too early would already lower the level.
    EXPECT_NEAR(Left(quiet, 10)[5], 0.95f, 1e-5f);
}

TEST(AudioMixer, IgnoresEmptyClipsAndRepeatedStarts) {
    AudioMixer m(kRate);
    AudioFrame f;
    // Four starts, one voice: the clip without samples and the null clip are skipped, and the
    // second start of id 3 adds nothing.
    f.started.push_back(Voice(1, AudioClip::Create("empty", kRate, {})));
    f.started.push_back(Voice(2, nullptr));
    f.started.push_back(Voice(3, Constant(0.5f, 10)));
    f.started.push_back(Voice(3, Constant(0.5f, 10)));
    m.Submit(f);
    EXPECT_EQ(m.voiceCount(), 1);
}

// A clip made on first use is made on the mixer's own thread: the device's thread never waits for
// it (a music loop takes longer than a block), and the voice starts from its beginning once made.
TEST(AudioMixer, AClipStillToBeMadeIsMadeOffTheDeviceThreadAndThenPlaysFromItsStart) {
    // The clip's function refers to these two by reference from another thread, so they are
    // declared before the mixer and outlive it.
    std::atomic<bool> release{false};
    std::atomic<std::thread::id> maker{};
    auto clip = AudioClip::Deferred("BGM_slow", kRate, 100, [&] {
        maker = std::this_thread::get_id();
        // Limits the wait, so that a mixer which made the clip inside Mix would fail the timing
        // check below instead of hanging the test.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!release && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::vector<float> ramp(100);
        // Every sample differs and none is zero, so the first value heard tells which position
        // playback started from.
        for (size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = 0.01f * static_cast<float>(i + 1);
        return ramp;
    });
    AudioMixer m(kRate);
    m.Submit(Start(Voice(1, clip, 1.0f)));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(CountNonZero(Left(m, 20)), 0) << "silent until made";
    // Half of the 10 seconds the maker would hold out: a mix that waited for the clip can't come
    // in under this.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5)) << "the mix did not wait";
    EXPECT_EQ(m.voiceCount(), 1) << "the voice waits, it is not dropped";

    release = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!clip->IsSynthesised() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(clip->IsSynthesised());
    EXPECT_NE(maker.load(), std::this_thread::get_id()) << "made neither by Submit's nor by Mix's thread";
    // If the 20 silent frames had counted as playing time, the first value here would be 0.21
    // instead of 0.01.
    const std::vector<float> heard = Left(m, 100);
    EXPECT_NEAR(heard[0], 0.01f, 1e-5f) << "from the clip's first sample";
    EXPECT_NEAR(heard[99], 1.0f, 1e-5f);
}

TEST(AudioMixer, MakesClipsAheadOnItsThread) {
    std::atomic<std::thread::id> maker{};
    auto clip = AudioClip::Deferred("SE_soon", kRate, 10, [&] {
        maker = std::this_thread::get_id();
        return std::vector<float>(10, 0.5f);
    });
    {
        AudioMixer m(kRate);
        // No voice uses the clip, so only this request can have it made. The null entry beside it
        // must be tolerated.
        m.MakeAhead({clip, nullptr});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!clip->IsSynthesised() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(clip->IsSynthesised());
        EXPECT_NE(maker.load(), std::this_thread::get_id());
    }
    // A mixer that goes away with clips still queued stops its thread without making them.
    AudioMixer gone(kRate);
    gone.MakeAhead({AudioClip::Deferred("SE_never", kRate, 10, [] { return std::vector<float>(10, 0.5f); })});
}

} // namespace
} // namespace engine::sdl
