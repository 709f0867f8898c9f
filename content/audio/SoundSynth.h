#pragma once
// A few oscillators, noise and envelopes mixed into a mono buffer: enough for short effects and
// simple music loops without recorded sound.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Voice {
    float start = 0.0f;  // seconds into the clip
    float length = 0.1f; // seconds
    float freqFrom = 440.0f;
    float freqTo = 440.0f; // swept exponentially from freqFrom
    Wave wave = Wave::Sine;
    float volume = 0.5f;
    float attack = 0.005f; // seconds
    float decay = 1.0f;    // 1: linear fade to the end; higher: faster exponential fall
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f; // share of the frequency
    float noiseSmooth = 0.0f;  // 0 white .. 0.99 dull (one-pole low pass)
};

// Voices are written down as they are added and mixed only when a host first reads the clip's
// samples, so a run that never plays sound synthesises none.
class SoundSynth {
public:
    static constexpr int kRate = 22050;

    explicit SoundSynth(float _seconds, uint32_t _seed = 1);
    SoundSynth& Add(const Voice& _v);
    // Scales the mix so its peak is _peak, then fades the last few milliseconds out.
    std::shared_ptr<engine::AudioClip> Finish(const std::string& _name, float _peak = 0.8f);
    float Seconds() const { return static_cast<float>(m_samples) / kRate; }

private:
    size_t m_samples;
    uint32_t m_seed;
    std::vector<Voice> m_voices;
};

// Equal-tempered frequency of a MIDI note (69 = A 440 Hz).
float NoteHz(int _midi);

} // namespace content
