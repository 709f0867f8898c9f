#pragma once
// The table of live voices and the hand-over to the output. One static system for the program:
// sources register their voices here, and the render phase of every frame (AudioSceneSystem)
// advances their positions by real time, drops finished ones and submits the frame to the output.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Scene.h"

namespace engine {

class AudioSource;

class AudioSystem {
public:
    // The device output; a NullAudioOutput until a host sets one. Null restores the default.
    static void SetOutput(std::shared_ptr<IAudioOutput> output);
    static IAudioOutput& output();
    // The default recording output (what headless runs submit to).
    static NullAudioOutput* nullOutput();

    // Voices that are live now (after this frame's starts and stops).
    static std::vector<AudioVoice> LiveVoices();
    static int liveVoiceCount();

    // Advances by realDelta, sends the frame to the output and starts a new frame.
    static void Flush(float realDelta);
    // Drops every voice and the pending frame and clears the null output's record (a new main
    // scene, tests).
    static void Reset();

private:
    friend class AudioSource;
    static uint64_t StartVoice(AudioSource* source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                               bool oneShot, float startTime);
    static void StopVoice(uint64_t id);
    static void StopAllOf(const AudioSource* source, bool includeOneShots);
    static void SetPaused(uint64_t id, bool paused);
    static bool IsLive(uint64_t id);
    static float VoiceTime(uint64_t id);
    static void SetVoiceTime(uint64_t id, float seconds);
};

// Flushes the audio frame in FramePhase::Render; made in the scene by the first AudioSource.
class AudioSceneSystem : public SceneSystem {
public:
    void OnPhase(FramePhase phase, Scene& scene) override;
};

} // namespace engine
