/*
 * Turns a list of voices into the samples of a mono clip. Add records each voice, and Finish moves
 * the list into a deferred clip whose callback runs Render. Render calls Mix for the voices in the
 * order they were added, then scales the sum to the wanted peak and fades the tail. One noise
 * state, started from the seed, is shared by the whole render, so reordering noise voices changes
 * how they sound.
 */
#include "content/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

// Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
float NoteHz(int _midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(_midi - 69) / 12.0f);
}

namespace {

constexpr int kRate = SoundSynth::kRate;

// The voice added into the buffer; the noise state runs on from voice to voice, so a replay in
// the same order gives the same clip.
void Mix(std::vector<float>& _buf, uint32_t& _noise, const Voice& _v) {
    const int first = static_cast<int>(_v.start * kRate);
    const int count = static_cast<int>(_v.length * kRate);
    if (count <= 0) return;
    double phase = 0.0;
    float smooth = 0.0f;
    // The guard avoids dividing by zero; a voice starting at 0 Hz stays at 0. A sweep from 440 to
    // 880 has ratio 2 and passes about 622 Hz halfway, the midpoint in pitch.
    const float ratio = _v.freqFrom > 0.0f ? _v.freqTo / _v.freqFrom : 1.0f;
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        if (at < 0) continue;
        if (at >= static_cast<int>(_buf.size())) break;
        const float t = static_cast<float>(i) / kRate;
        const float u = static_cast<float>(i) / static_cast<float>(count);
        float freq = _v.freqFrom * std::pow(ratio, u);
        if (_v.vibratoHz > 0.0f)
            freq *= 1.0f + _v.vibratoDepth * std::sin(2.0f * std::numbers::pi_v<float> * _v.vibratoHz * t);
        // Phase is accumulated step by step instead of computed from t, so sweeps and vibrato bend
        // the pitch without jumps in the waveform. Keeping only the fraction holds it in 0 to 1,
        // as the waveforms below expect.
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
            _noise = _noise * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly and map to -1 up to just under 1.
            const float white = static_cast<float>(_noise >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            smooth = smooth * _v.noiseSmooth + white * (1.0f - _v.noiseSmooth);
            s = _v.noiseSmooth > 0.0f ? smooth * (1.0f + 2.0f * _v.noiseSmooth) : white;
            break;
        }
        }
        float env = _v.attack > 0.0f ? std::min(1.0f, t / _v.attack) : 1.0f;
        // The exponential does not reach zero: a decay of 5 still leaves about 0.7 % at the
        // voice's end.
        env *= _v.decay <= 1.0f ? (1.0f - u) : std::exp(-_v.decay * u);
        _buf[static_cast<size_t>(at)] += s * env * _v.volume;
    }
}

std::vector<float> Render(size_t _samples, uint32_t _seed, const std::vector<Voice>& _voices, float _peak) {
    std::vector<float> buf(_samples, 0.0f);
    uint32_t noise = _seed;
    for (const Voice& v : _voices)
        Mix(buf, noise, v);
    float peak = 0.0f;
    for (float s : buf)
        peak = std::max(peak, std::abs(s));
    const float gain = peak > 0.0f ? _peak / peak : 1.0f;
    // 22050 / 200 is 110 samples, about 5 ms, capped so that the fade never exceeds the buffer.
    const size_t fade = std::min<size_t>(buf.size(), kRate / 200);
    for (size_t i = 0; i < buf.size(); ++i) {
        buf[i] *= gain;
        if (i >= buf.size() - fade)
            buf[i] *= static_cast<float>(buf.size() - i) / static_cast<float>(fade);
    }
    return buf;
}

} // namespace

// Even a zero or negative length yields 220 samples, and a seed of 0 becomes 1.
SoundSynth::SoundSynth(float _seconds, uint32_t _seed)
    : m_samples(static_cast<size_t>(std::max(0.01f, _seconds) * kRate)), m_seed(_seed ? _seed : 1u) {}

SoundSynth& SoundSynth::Add(const Voice& _v) {
    m_voices.push_back(_v);
    return *this;
}

// Add all voices before this call, because it empties the synth's list. The callback owns
// everything it needs, so the synth may be gone by the time the samples are read.
std::shared_ptr<engine::AudioClip> SoundSynth::Finish(const std::string& _name, float _peak) {
    return engine::AudioClip::Deferred(
        _name, kRate, static_cast<int>(m_samples),
        [samples = m_samples, seed = m_seed, voices = std::move(m_voices), _peak] {
            return Render(samples, seed, voices, _peak);
        });
}

} // namespace content
