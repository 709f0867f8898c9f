#pragma once
// Mono float samples made procedurally by content/.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip() : AudioClip({}, 44100, {}) {}
    AudioClip(std::string name, int frequency, std::vector<float> samples);
    static std::shared_ptr<AudioClip> Create(std::string name, int frequency, std::vector<float> samples);
    // A clip of a known length whose samples are made on first use (a host's mixer reading them),
    // so a host that never plays sound never pays for it. The synth returns exactly `sampleCount`
    // samples; other counts are cut or padded with silence. The samples are made once, by whichever
    // thread reads them first (a host may make them off its main thread); the others wait for them.
    using Synth = std::function<std::vector<float>()>;
    static std::shared_ptr<AudioClip> Deferred(std::string name, int frequency, int sampleCount, Synth synth);
    bool IsSynthesised() const { return m_made.load(std::memory_order_acquire); }

    std::string name;

    int frequency() const { return m_frequency; } // samples per second
    int channels() const { return 1; }
    int samples() const { return m_sampleCount; }
    float length() const; // seconds
    const std::vector<float>& data() const {
        if (!IsSynthesised()) SynthesiseNow();
        return m_samples;
    }
    // Unique for the life of the program; hosts key their buffers on it.
    uint64_t id() const { return m_id; }

private:
    void SynthesiseNow() const;

    int m_frequency = 44100;
    int m_sampleCount = 0;
    mutable std::vector<float> m_samples;
    mutable Synth m_synth;
    mutable std::once_flag m_once;
    mutable std::atomic<bool> m_made{true};
    uint64_t m_id = 0;
};

} // namespace engine
