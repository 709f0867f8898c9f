#pragma once
// Mono float samples made procedurally by content/.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip() : AudioClip({}, 44100, {}) {}
    AudioClip(std::string name, int frequency, std::vector<float> samples);
    static std::shared_ptr<AudioClip> Create(std::string name, int frequency, std::vector<float> samples);

    std::string name;

    int frequency() const { return m_frequency; } // samples per second
    int channels() const { return 1; }
    int samples() const { return static_cast<int>(m_samples.size()); }
    float length() const; // seconds
    const std::vector<float>& data() const { return m_samples; }
    // Unique for the life of the program; hosts key their buffers on it.
    uint64_t id() const { return m_id; }

private:
    int m_frequency = 44100;
    std::vector<float> m_samples;
    uint64_t m_id = 0;
};

} // namespace engine
