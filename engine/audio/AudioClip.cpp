/*
 * Builds clips from ready samples or from a function that makes them later. A deferred clip knows
 * its length at once, so length() needs no samples; the first data() call finds m_made false and
 * runs SynthesiseNow.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>

#include "engine/log/Log.h"

namespace engine {

namespace {
std::atomic<uint64_t> s_nextClipId{1};
}

// The count is read before the samples are moved out, because m_sampleCount is declared ahead of
// m_samples.
AudioClip::AudioClip(std::string clipName, int frequency, std::vector<float> samples)
    : name(std::move(clipName)), m_frequency(frequency), m_sampleCount(static_cast<int>(samples.size())),
      m_samples(std::move(samples)), m_id(s_nextClipId++) {
    if (m_frequency <= 0) {
        Log::Warn("AudioClip: sample rate must be positive, using 44100: " + name);
        m_frequency = 44100;
    }
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int frequency, int sampleCount,
                                               Synth synth) {
    auto clip = std::make_shared<AudioClip>(std::move(name), frequency, std::vector<float>{});
    clip->m_sampleCount = std::max(0, sampleCount);
    clip->m_synth = std::move(synth);
    // The constructor leaves the flag true, so it is cleared before the clip is handed out;
    // otherwise data() would return the empty vector.
    clip->m_made.store(false, std::memory_order_release);
    return clip;
}

void AudioClip::SynthesiseNow() const {
    std::call_once(m_once, [this] {
        Synth synth = std::move(m_synth);
        m_synth = nullptr;
        m_samples = synth ? synth() : std::vector<float>{};
        if (m_samples.size() != static_cast<size_t>(m_sampleCount)) {
            Log::Warn("AudioClip: the synthesised clip does not have the promised length: " + name);
            m_samples.resize(static_cast<size_t>(m_sampleCount), 0.0f);
        }
        // Set last: a thread that reads true with acquire order also sees the finished samples.
        m_made.store(true, std::memory_order_release);
    });
}

float AudioClip::length() const {
    return static_cast<float>(m_sampleCount) / static_cast<float>(m_frequency);
}

} // namespace engine
