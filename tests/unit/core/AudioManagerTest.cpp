// The sound service: the four-slot limiter over 0.3 s of game time, and the music switch with its
// fade, including which request wins when several overlap.
#include <gtest/gtest.h>

#include <set>

#include "PopupTestScene.h"
#include "content/audio/SoundClips.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace {

using SE = AudioManager::ID_SE;
using BGM = AudioManager::ID_BGM;

// Exercises the sound effects and the music of the AudioManager that PopupTestScene provides, in
// frames of 0.1 s. Effects are counted twice: seNum shows the slots taken at once, while
// PlayedOneShots shows what reached the output, which needs a frame to run. Music is checked
// through the id, which changes with the request, and through the clip on the source, which
// changes only when the switch takes place. A fade therefore has to be stepped through before its
// new track can be seen.
struct AudioManagerTest : ::testing::Test {
    PopupTestScene world{0.1f};
    // Bound to a member of world, so it must stay declared after it.
    AudioManager& audio = *world.audio;

    // Sends all requests within one frame, so they compete for the same slots.
    void PlayMany(int _n) {
        for (int i = 0; i < _n; ++i)
            audio.PlaySE(glm::vec3(0.0f), SE::SWING, 1.0f, 0.5f);
    }
    // Gives an empty name while there is no source or no clip, so tests can compare without
    // checking first.
    std::string MusicName() const {
        return audio.audioSourceBGM && audio.audioSourceBGM->clip ? audio.audioSourceBGM->clip->name : "";
    }
    bool MusicPlaying() const { return audio.audioSourceBGM && audio.audioSourceBGM->isPlaying(); }
    // The id is the zero-based index into the file table: BGM1 is 0 and BGM10 is 9. BGM8 and BGM9
    // give the same name, so a name check cannot tell those two apart.
    static std::string TrackName(BGM _id) {
        return "BGM_" + AudioManager::m_BGMfileName[static_cast<size_t>(_id)];
    }
};

TEST_F(AudioManagerTest, ClipTablesAreCompleteAndDistinct) {
    ASSERT_EQ(audio.SE.size(), 48u);
    std::set<std::string> names;
    for (const auto& clip : audio.SE) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->samples(), 0);
        // Effects are short, under 1.5 s, whereas the music loops below must last longer than 4 s.
        EXPECT_LT(clip->length(), 1.5f) << clip->name;
        names.insert(clip->name);
    }
    EXPECT_EQ(names.size(), 48u);
    // BGM8 and BGM9 share a file; the other eight are their own.
    EXPECT_EQ(AudioManager::m_BGMfileName[7], AudioManager::m_BGMfileName[8]);
    std::set<std::string> files(AudioManager::m_BGMfileName.begin(), AudioManager::m_BGMfileName.end());
    EXPECT_EQ(files.size(), 9u);
    for (const std::string& f : files) {
        auto clip = engine::Resources::Load<engine::AudioClip>(AudioManager::BGM_PATH + f);
        ASSERT_TRUE(clip) << f;
        EXPECT_GT(clip->length(), 4.0f) << f;
    }
}

TEST_F(AudioManagerTest, FourEffectsPerWindowTheFifthIsDropped) {
    PlayMany(5);
    EXPECT_EQ(audio.seNum, 4);
    world.host.Step(1); // one-shots reach the output in the render phase
    EXPECT_EQ(world.PlayedOneShots(), 4);

    // Slots were claimed at 0.3 s; after 0.3 s of game time (three 0.1 s frames) all are free again.
    world.host.Step(2);
    // Three frames have run since the slots were claimed and they are still held, so this effect
    // is dropped too; the fourth frame frees them.
    PlayMany(1);
    EXPECT_EQ(audio.seNum, 4) << "still inside the window";
    world.host.Step(1);
    EXPECT_EQ(audio.seNum, 0);
    PlayMany(5);
    world.host.Step(1);
    // The output's count runs on from before: four from the first burst and four from the second.
    EXPECT_EQ(world.PlayedOneShots(), 8);
}

TEST_F(AudioManagerTest, SlowTimeKeepsSlotsBusyLonger) {
    // The time scale is global, so it is set back to 1 at the end for the tests that follow.
    engine::Time::timeScale = 0.4f;
    PlayMany(4);
    // 0.3 s of game time at 0.4 is 0.75 s of real time: busy after 0.7 s, free after 0.8 s.
    world.host.Step(7);
    // Seven frames give 7 x 0.1 x 0.4 = 0.28 s of game time, just short of 0.3; the eighth brings
    // it to 0.32.
    EXPECT_EQ(audio.seNum, 4);
    world.host.Step(1);
    EXPECT_EQ(audio.seNum, 0);
    engine::Time::timeScale = 1.0f;
}

TEST_F(AudioManagerTest, InvalidEffectIdsPlayNothing) {
    audio.PlaySE(glm::vec3(0.0f), SE::NUM, 1.0f, 1.0f);
    audio.PlaySE(glm::vec3(0.0f), static_cast<SE>(-1), 1.0f, 1.0f);
    // A rejected id must not use up a slot either, or bad requests would silence valid ones.
    EXPECT_EQ(audio.seNum, 0);
    world.host.Step(1);
    EXPECT_EQ(world.PlayedOneShots(), 0);
}

TEST_F(AudioManagerTest, EffectSetsSharedPitchAndVolume) {
    audio.PlaySE(glm::vec3(0.0f), SE::PAGE, 1.5f, 0.8f);
    EXPECT_FLOAT_EQ(audio.audioSource->pitch, 1.5f);
    EXPECT_FLOAT_EQ(audio.audioSource->volume, 0.8f);
    world.host.Step(1);
    const auto& played = engine::AudioSystem::nullOutput()->played();
    // Stops the test here if nothing was played, because back() on an empty list is undefined.
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().clip, "SE_PAGE");
    // The volume counts twice, once on the source and once on the one-shot: 0.8 x 0.8 = 0.64.
    EXPECT_NEAR(played.back().volume, 0.64f, 1e-4f);
}

TEST_F(AudioManagerTest, NoMusicIdBeforeFirstTrack) {
    // The largest int, which cannot be confused with a real track, as those start at 0.
    EXPECT_EQ(audio.GetPlayBGMID(), 2147483647);
}

TEST_F(AudioManagerTest, PlayBGMSwitchesAtOnce) {
    audio.PlayBGM(BGM::BGM1, 1.0f, 0.3f);
    // No frame has run since the call, so the switch must happen inside PlayBGM itself.
    EXPECT_EQ(audio.GetPlayBGMID(), 0);
    EXPECT_EQ(MusicName(), TrackName(BGM::BGM1));
    EXPECT_TRUE(MusicPlaying());
    EXPECT_TRUE(audio.audioSourceBGM->loop);
    EXPECT_FLOAT_EQ(audio.audioSourceBGM->volume, 0.3f);
}

TEST_F(AudioManagerTest, FadeThenHalfSecondOfSilenceThenNewTrack) {
    audio.PlayBGM(BGM::BGM1, 1.0f, 0.3f);
    // A fade of 1 s, after which the new track plays at volume 0.5. With the half second of
    // silence the switch is due 1.5 s after this call.
    audio.PlayBGMwithFadeOut(BGM::BGM2, 1.0f, 0.5f);
    EXPECT_EQ(audio.GetPlayBGMID(), 1) << "the new id while the old track still fades";
    world.host.Step(5);
    EXPECT_EQ(MusicName(), TrackName(BGM::BGM1));
    EXPECT_GT(audio.audioSourceBGM->volume, 0.0f);
    EXPECT_LT(audio.audioSourceBGM->volume, 0.3f);
    world.host.Step(6); // 1.1 s
    EXPECT_FLOAT_EQ(audio.audioSourceBGM->volume, 0.0f);
    // In the silent gap the old clip is still on the source, only at volume 0.
    EXPECT_EQ(MusicName(), TrackName(BGM::BGM1));
    world.host.Step(4); // 1.5 s
    EXPECT_EQ(MusicName(), TrackName(BGM::BGM2));
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FLOAT_EQ(audio.audioSourceBGM->volume, 0.5f);
}

TEST_F(AudioManagerTest, LastRequestWinsWhateverTheFadeLengths) {
    struct Case {
        const char* name;
        float firstFade;
        float secondFade;
    };
    for (const Case& c : {Case{"long then short", 3.0f, 0.5f}, Case{"short then long", 0.5f, 2.0f},
                          Case{"equal", 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.name);
        // Each pass starts from a direct switch, so the track left by the previous pass has no
        // influence.
        audio.PlayBGM(BGM::BGM1, 1.0f, 0.3f);
        audio.PlayBGMwithFadeOut(BGM::BGM5, c.firstFade, 0.3f);
        world.host.Step(1);
        audio.PlayBGMwithFadeOut(BGM::BGM6, c.secondFade, 0.3f);
        EXPECT_EQ(audio.GetPlayBGMID(), 5);
        // Outlasts every fade in the table. In the first case the older request would switch at 3
        // + 0.5 = 3.5 s if it were still alive, and would replace BGM6 before the check.
        world.host.StepSeconds(5.0f);
        EXPECT_EQ(MusicName(), TrackName(BGM::BGM6));
        EXPECT_EQ(audio.GetPlayBGMID(), 5);
        EXPECT_FLOAT_EQ(audio.audioSourceBGM->volume, 0.3f);
    }
}

TEST_F(AudioManagerTest, DirectSwitchCancelsAPendingFade) {
    audio.PlayBGM(BGM::BGM1, 1.0f, 0.3f);
    audio.PlayBGMwithFadeOut(BGM::BGM4, 1.0f, 0.3f);
    // Only 0.2 s into the fade, so the old track is still being lowered when the direct switch
    // comes.
    world.host.Step(2);
    audio.PlayBGM(BGM::BGM10, 1.0f, 0.3f);
    world.host.StepSeconds(3.0f);
    EXPECT_EQ(MusicName(), TrackName(BGM::BGM10));
    EXPECT_EQ(audio.GetPlayBGMID(), 9);
    EXPECT_FLOAT_EQ(audio.audioSourceBGM->volume, 0.3f) << "the old fade no longer lowers the new track";
}

TEST_F(AudioManagerTest, OutOfRangeMusicIdPlaysNothing) {
    audio.PlayBGM(BGM::BGM3, 1.0f, 0.5f);
    for (BGM bad : {BGM::NUM, static_cast<BGM>(-1), static_cast<BGM>(42)}) {
        audio.PlayBGM(bad, 1.0f, 0.5f);
        audio.PlayBGMwithFadeOut(bad, 1.0f, 0.5f);
    }
    // Twice the 1.5 s that a valid fade would need, so a wrongly accepted request would have shown
    // itself by now.
    world.host.StepSeconds(3.0f);
    EXPECT_EQ(audio.GetPlayBGMID(), 2);
    EXPECT_EQ(MusicName(), TrackName(BGM::BGM3));
    EXPECT_FLOAT_EQ(audio.audioSourceBGM->volume, 0.5f);
}

TEST_F(AudioManagerTest, MissingMusicFilePlaysSilenceButKeepsTheId) {
    // Replaces the loader for BGM10's file with one that returns no clip. The registration is not
    // tied to this fixture, hence the restoring call at the end.
    engine::Resources::RegisterAudioClip(AudioManager::BGM_PATH + AudioManager::m_BGMfileName[9],
                                         [] { return std::shared_ptr<engine::AudioClip>(); });
    audio.PlayBGM(BGM::BGM10, 1.0f, 0.3f);
    EXPECT_EQ(audio.GetPlayBGMID(), 9);
    EXPECT_FALSE(audio.audioSourceBGM->clip);
    // Put the real loop back for later tests.
    engine::Resources::RegisterAudioClip(AudioManager::BGM_PATH + AudioManager::m_BGMfileName[9], [] {
        return content::MakeMusicLoop(AudioManager::m_BGMfileName[9]);
    });
}

} // namespace
