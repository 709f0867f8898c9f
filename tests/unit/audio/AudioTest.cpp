/*
 * Plays clips through two AudioSources on one object and reads the outcome from the null output,
 * which records started sounds, live voices and stops. Source calls change isPlaying at once,
 * while the output is inspected after a Frame. The frame that starts a sound does not advance it,
 * so n frames give n - 1 steps of playing time.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/ScopedScene.h"

using namespace engine;

namespace {

// A constant signal at 1000 samples a second, so 0.25 s makes 250 samples; the tests depend on its
// length, not its sound.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds) {
    return AudioClip::Create(name, 1000, std::vector<float>(static_cast<size_t>(seconds * 1000.0f), 0.25f));
}

struct AudioTest : ::testing::Test {
    HeadlessHost host{"", 0.1f};
    ScopedScene scene{"audio"};
    AudioSource* se = nullptr;
    AudioSource* bgm = nullptr;
    void SetUp() override {
        // The output's records are shared between tests; without a reset, counts such as played
        // and stoppedCount would carry over.
        AudioSystem::Reset();
        // The sound service's object: an effect source, and a music source added beside it.
        GameObject* go = scene->CreateGameObject("AudioManager");
        se = go->AddComponent<AudioSource>();
        bgm = go->AddComponent<AudioSource>();
    }
    void TearDown() override { AudioSystem::Reset(); }
    void Frame(float dt = 0.1f) {
        Time::Advance(dt);
        scene->RunStarts();
        scene->RunUpdates();
        scene->RunPhase(FramePhase::Render);
        scene->EndOfFrame();
    }
    const NullAudioOutput& out() const { return *AudioSystem::nullOutput(); }
};

TEST_F(AudioTest, OneShotIsRecordedWithSourceVolumeTimesScale) {
    auto swing = Tone("SWING", 0.25f);
    se->pitch = 1.2f;
    se->volume = 0.5f;
    se->PlayOneShot(swing, 0.5f);
    EXPECT_FALSE(se->isPlaying()); // one-shots are not the source's clip
    Frame();
    ASSERT_EQ(out().played().size(), 1u);
    const auto& p = out().played()[0];
    EXPECT_EQ(p.clip, "SWING");
    EXPECT_TRUE(p.oneShot);
    EXPECT_FALSE(p.loop);
    // Source volume 0.5 times scale 0.5. The scale stays with the voice, so raising the source to
    // 1.0 later gives 0.5.
    EXPECT_FLOAT_EQ(p.volume, 0.25f);
    EXPECT_FLOAT_EQ(p.pitch, 1.2f);
    ASSERT_EQ(out().liveVoices().size(), 1u);

    // Still sounding effects follow the source's volume and pitch.
    se->volume = 1.0f;
    Frame();
    ASSERT_EQ(out().liveVoices().size(), 1u);
    EXPECT_FLOAT_EQ(out().liveVoices()[0].volume, 0.5f);
    // 0.25 s at pitch 1.2: gone two frames later.
    Frame();
    // The tone lasts 0.25 / 1.2 = 0.208 s. The previous frame left it at 0.2 s, still sounding;
    // this one passes the end.
    Frame();
    EXPECT_TRUE(out().liveVoices().empty());
    EXPECT_EQ(out().played().size(), 1u);
}

TEST_F(AudioTest, SeveralOneShotsInOneFrameAllPlay) {
    auto hit = Tone("ATK_SHORT", 0.1f);
    for (int i = 0; i < 4; ++i)
        se->PlayOneShot(hit, 0.5f);
    se->PlayOneShot(nullptr, 1.0f); // ignored with a log line
    Frame();
    EXPECT_EQ(out().played().size(), 4u);
}

TEST_F(AudioTest, LoopingMusicPlaysOnStopsAndRestarts) {
    bgm->clip = Tone("BGM2", 0.5f);
    bgm->loop = true;
    bgm->volume = 0.5f;
    bgm->Play();
    EXPECT_TRUE(bgm->isPlaying());
    for (int i = 0; i < 12; ++i)
        Frame();
    EXPECT_TRUE(bgm->isPlaying());
    // Twelve frames advance it by 1.1 s, which wraps twice to 0.1 s. Looping round adds no new
    // entry to played.
    EXPECT_NEAR(bgm->time(), std::fmod(1.1f, 0.5f), 1e-4f);
    ASSERT_EQ(out().played().size(), 1u);
    EXPECT_TRUE(out().played()[0].loop);

    bgm->Pause();
    EXPECT_FALSE(bgm->isPlaying());
    const float held = bgm->time();
    Frame();
    EXPECT_FLOAT_EQ(bgm->time(), held);
    // A paused voice stays live and keeps its position, unlike a stopped one, which leaves the
    // list.
    ASSERT_EQ(out().liveVoices().size(), 1u);
    EXPECT_TRUE(out().liveVoices()[0].paused);
    bgm->UnPause();
    EXPECT_TRUE(bgm->isPlaying());

    bgm->Stop();
    Frame();
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_EQ(out().stoppedCount(), 1);
    EXPECT_TRUE(out().liveVoices().empty());

    // Switching the track: stop, new clip, play.
    bgm->clip = Tone("BGM5", 0.5f);
    bgm->Play();
    Frame();
    EXPECT_EQ(out().played().back().clip, "BGM5");
}

TEST_F(AudioTest, MissingClipPlaysSilence) {
    bgm->clip = nullptr;
    bgm->loop = true;
    bgm->Play();
    Frame();
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_TRUE(out().played().empty());
}

TEST_F(AudioTest, SoundRunsOnRealTimeNotTheGameClock) {
    bgm->clip = Tone("BGM6", 2.0f);
    bgm->Play();
    Time::timeScale = 0.0f;
    for (int i = 0; i < 5; ++i)
        Frame();
    // Four advancing frames of 0.1 s, although the game clock stands still.
    EXPECT_NEAR(bgm->time(), 0.4f, 1e-4f); // the first frame only starts it
    // The time scale is static, so it is put back by hand rather than left at zero for later
    // tests.
    Time::timeScale = 1.0f;
}

TEST_F(AudioTest, DestroyingTheSourceSilencesIt) {
    bgm->clip = Tone("BGM1", 5.0f);
    bgm->loop = true;
    bgm->Play();
    se->PlayOneShot(Tone("PO", 5.0f), 1.0f);
    Frame();
    EXPECT_EQ(out().liveVoices().size(), 2u);
    // Both sources share this object, so one destroy must end the looping music and the one-shot:
    // two stops.
    Destroy(se->gameObject());
    scene->EndOfFrame();
    Frame();
    EXPECT_TRUE(out().liveVoices().empty());
    EXPECT_EQ(out().stoppedCount(), 2);
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClip) {
    GameObject* go = scene->CreateGameObject("wind");
    auto* src = go->AddComponent<AudioSource>();
    src->clip = Tone("WIND", 1.0f);
    // The clip was assigned after the component was added, so switching the object off and on
    // gives it an activation with the clip in place. No Play call or Frame is needed.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}

} // namespace
