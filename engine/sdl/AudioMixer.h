#pragma once
// Mixes the engine's voices into stereo float samples: one-shots with volume and pitch (linear
// resampling from the clip's rate), looping music, volume changes ramped so fades are smooth and
// stops fade out in a few milliseconds instead of clicking. Submit runs on the main thread, Mix on
// the device's thread. Clips made on first use are made on a thread of the mixer's own, since a
// music loop takes longer than a frame or a device block: such a voice starts once its clip is made.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine::sdl {

class AudioMixer : public IAudioOutput {
public:
    explicit AudioMixer(int outputRate = 48000);
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void Submit(const AudioFrame& frame) override;
    // Interleaved stereo: frames x 2 floats.
    void Mix(float* out, int frames);

    // Clips likely to play soon, made in the background after those of voices already started.
    void MakeAhead(const std::vector<std::shared_ptr<AudioClip>>& clips);

    int outputRate() const { return m_rate; }
    int voiceCount() const;

    static constexpr float kRampSeconds = 0.03f; // volume changes and stops reach their target in this time
    static constexpr int kMaxVoices = 64;

private:
    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0; // in clip samples
        float pitch = 1.0f;
        float target = 1.0f;
        float volume = 0.0f;
        bool loop = false;
        bool paused = false;
        bool stopping = false;
        bool done = false;
    };
    Voice* Find(uint64_t id);
    void Make(std::shared_ptr<const AudioClip> clip, bool first);
    void MakerLoop();

    int m_rate;
    float m_rampStep;
    float m_gain = 1.0f; // limiter gain, device thread only
    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;

    std::mutex m_makeMutex;
    std::condition_variable m_makeWake;
    std::deque<std::shared_ptr<const AudioClip>> m_toMake;
    bool m_stopMaking = false;
    std::thread m_maker; // started when a clip first needs making
};

} // namespace engine::sdl
