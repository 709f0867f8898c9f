#include "engine/audio/AudioClip.h"

#include <atomic>

#include "engine/log/Log.h"

namespace engine {

namespace {
std::atomic<uint64_t> s_nextClipId{1};
}

AudioClip::AudioClip(std::string clipName, int frequency, std::vector<float> samples)
    : name(std::move(clipName)), m_frequency(frequency), m_samples(std::move(samples)), m_id(s_nextClipId++) {
    if (m_frequency <= 0) {
        Log::Warn("AudioClip: sample rate must be positive, using 44100: " + name);
        m_frequency = 44100;
    }
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), frequency, std::move(samples));
}

float AudioClip::length() const {
    return static_cast<float>(m_samples.size()) / static_cast<float>(m_frequency);
}

} // namespace engine
