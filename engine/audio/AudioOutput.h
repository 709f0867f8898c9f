#pragma once
// What the engine hands the sound device once per frame. The engine decides what plays; the
// output only mixes. The desktop host implements IAudioOutput over its device; headless runs use
// NullAudioOutput, which records what was played for tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    uint64_t id = 0; // unique for the voice's life
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f; // final: source volume x one-shot scale x AudioListener::volume
    float pitch = 1.0f;  // playback rate
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    float time = 0.0f; // seconds into the clip (the start offset for a voice that begins now)
};

struct AudioFrame {
    std::vector<AudioVoice> started; // voices that began this frame
    std::vector<uint64_t> stopped;   // voices that ended this frame before their clip ran out
    std::vector<AudioVoice> voices;  // every live voice with this frame's volume, pitch and pause
};

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // Called once per frame in the render phase, also when nothing changed.
    virtual void Submit(const AudioFrame& frame) = 0;
};

// Records what was played; nothing is heard.
class NullAudioOutput : public IAudioOutput {
public:
    struct Played {
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool oneShot = false;
        int frame = 0; // Time::frameCount when submitted
    };

    void Submit(const AudioFrame& frame) override;

    const std::vector<Played>& played() const { return m_played; }
    const std::vector<AudioVoice>& liveVoices() const { return m_live; }
    int stoppedCount() const { return m_stopped; }
    void ClearLog() {
        m_played.clear();
        m_live.clear();
        m_stopped = 0;
    }

private:
    std::vector<Played> m_played;
    std::vector<AudioVoice> m_live;
    int m_stopped = 0;
};

} // namespace engine
