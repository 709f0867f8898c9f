#pragma once
// A sound source on a scene object: one clip played (optionally looping) with Play, plus any
// number of one-shots. One-shots follow the source's current volume and pitch, so changing
// them changes every effect still sounding on it. Sound runs on real time, not the game clock.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    void Play();
    void Stop(); // the clip only; one-shots play on
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

    bool isPlaying() const;                    // the clip (not one-shots) is playing and not paused
    bool isPaused() const { return m_paused; } // pauses one-shots too
    // Playback position of the clip, seconds; settable while playing or before Play.
    float time() const;
    void SetTime(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    uint64_t m_voice = 0; // the clip's voice, 0 when none
    bool m_paused = false;
    float m_startTime = 0.0f; // where the next Play starts
};

// Master volume over every source.
class AudioListener {
public:
    static float volume;
    static bool pause;
};

} // namespace engine
