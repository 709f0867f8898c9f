#include "content/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

float NoteHz(int _midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(_midi - 69) / 12.0f);
}

SoundSynth::SoundSynth(float _seconds, uint32_t _seed)
    : m_buf(static_cast<size_t>(std::max(0.01f, _seconds) * kRate), 0.0f), m_noise(_seed ? _seed : 1u) {}

SoundSynth& SoundSynth::Add(const Voice& _v) {
    const int first = static_cast<int>(_v.start * kRate);
    const int count = static_cast<int>(_v.length * kRate);
    if (count <= 0) return *this;
    double phase = 0.0;
    float smooth = 0.0f;
    const float ratio = _v.freqFrom > 0.0f ? _v.freqTo / _v.freqFrom : 1.0f;
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        if (at < 0) continue;
        if (at >= static_cast<int>(m_buf.size())) break;
        const float t = static_cast<float>(i) / kRate;
        const float u = static_cast<float>(i) / static_cast<float>(count);
        float freq = _v.freqFrom * std::pow(ratio, u);
        if (_v.vibratoHz > 0.0f)
            freq *= 1.0f + _v.vibratoDepth * std::sin(2.0f * std::numbers::pi_v<float> * _v.vibratoHz * t);
        phase += static_cast<double>(freq) / kRate;
        phase -= std::floor(phase);
        const float p = static_cast<float>(phase);
        float s = 0.0f;
        switch (_v.wave) {
        case Wave::Sine:
            s = std::sin(2.0f * std::numbers::pi_v<float> * p);
            break;
        case Wave::Square:
            s = p < 0.5f ? 0.7f : -0.7f;
            break;
        case Wave::Triangle:
            s = 4.0f * std::abs(p - 0.5f) - 1.0f;
            break;
        case Wave::Saw:
            s = 2.0f * p - 1.0f;
            break;
        case Wave::Noise: {
            m_noise = m_noise * 1664525u + 1013904223u;
            const float white = static_cast<float>(m_noise >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            smooth = smooth * _v.noiseSmooth + white * (1.0f - _v.noiseSmooth);
            s = _v.noiseSmooth > 0.0f ? smooth * (1.0f + 2.0f * _v.noiseSmooth) : white;
            break;
        }
        }
        float env = _v.attack > 0.0f ? std::min(1.0f, t / _v.attack) : 1.0f;
        env *= _v.decay <= 1.0f ? (1.0f - u) : std::exp(-_v.decay * u);
        m_buf[static_cast<size_t>(at)] += s * env * _v.volume;
    }
    return *this;
}

std::shared_ptr<engine::AudioClip> SoundSynth::Finish(const std::string& _name, float _peak) {
    float peak = 0.0f;
    for (float s : m_buf)
        peak = std::max(peak, std::abs(s));
    const float gain = peak > 0.0f ? _peak / peak : 1.0f;
    const size_t fade = std::min<size_t>(m_buf.size(), kRate / 200);
    for (size_t i = 0; i < m_buf.size(); ++i) {
        m_buf[i] *= gain;
        if (i >= m_buf.size() - fade)
            m_buf[i] *= static_cast<float>(m_buf.size() - i) / static_cast<float>(fade);
    }
    return engine::AudioClip::Create(_name, kRate, std::move(m_buf));
}

} // namespace content
