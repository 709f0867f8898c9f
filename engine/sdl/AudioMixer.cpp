/*
 * Keeps a list of playing voices, updated once per submitted frame and read by the mixing call
 * under the same mutex. Mixing advances each voice and flags the finished ones, and the next
 * submit erases them. Clips are made through a separate queue with its own mutex, which is
 * released while a clip is being made, so neither submitting nor mixing waits on that queue's
 * work.
 */
#include "engine/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine::sdl {

// The rate is at least 1, so the divisions by it hold. At 48000 the step is 1/1440 per output
// frame: a change from 0 to 1 takes the whole ramp time, a smaller one proportionally less.
AudioMixer::AudioMixer(int outputRate)
    : m_rate(std::max(1, outputRate)), m_rampStep(1.0f / (kRampSeconds * static_cast<float>(m_rate))) {}

AudioMixer::~AudioMixer() {
    {
        std::lock_guard<std::mutex> lock(m_makeMutex);
        // Set under the lock so the maker cannot miss it between testing its condition and going
        // to sleep. The join then waits for the clip in hand; clips still queued are dropped.
        m_stopMaking = true;
    }
    m_makeWake.notify_all();
    if (m_maker.joinable()) m_maker.join();
}

void AudioMixer::Make(std::shared_ptr<const AudioClip> clip, bool first) {
    if (!clip || clip->IsSynthesised()) return;
    {
        std::lock_guard<std::mutex> lock(m_makeMutex);
        if (first)
            m_toMake.push_front(std::move(clip));
        else
            m_toMake.push_back(std::move(clip));
        // Started under the lock, so two callers cannot both start a thread.
        if (!m_maker.joinable()) m_maker = std::thread([this] { MakerLoop(); });
    }
    m_makeWake.notify_one();
}

void AudioMixer::MakeAhead(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    for (const auto& clip : clips)
        Make(clip, false);
}

void AudioMixer::MakerLoop() {
    std::unique_lock<std::mutex> lock(m_makeMutex);
    while (true) {
        m_makeWake.wait(lock, [this] { return m_stopMaking || !m_toMake.empty(); });
        if (m_stopMaking) return;
        std::shared_ptr<const AudioClip> clip = std::move(m_toMake.front());
        m_toMake.pop_front();
        // Unlocked while the clip is made so that Make can keep queueing. The reference is also
        // dropped before relocking, so if it was the last one the clip is freed outside the lock.
        lock.unlock();
        clip->data(); // made once: a clip already made, or made meanwhile, costs nothing
        clip.reset();
        lock.lock();
    }
}

AudioMixer::Voice* AudioMixer::Find(uint64_t id) {
    for (Voice& v : m_voices)
        if (v.id == id) return &v;
    return nullptr;
}

int AudioMixer::voiceCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_voices.size());
}

void AudioMixer::Submit(const AudioFrame& frame) {
    // Done before m_mutex is taken, so the mixer never holds its two mutexes together.
    for (const AudioVoice& s : frame.started)
        Make(s.clip, true);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const AudioVoice& s : frame.started) {
        // An id already in the list is not started again, and an empty clip would give Mix no
        // sample to read.
        if (!s.clip || s.clip->samples() == 0 || Find(s.id)) continue;
        Voice v;
        v.id = s.id;
        v.clip = s.clip;
        // Seconds become clip samples: 1.5 s into a 44100 Hz clip is position 66150.
        v.position = static_cast<double>(std::max(0.0f, s.time)) * s.clip->frequency();
        v.pitch = s.pitch;
        v.target = s.volume;
        v.volume = s.time > 0.0f ? 0.0f : s.volume; // a voice resumed mid-clip fades in
        v.loop = s.loop;
        v.paused = s.paused;
        if (static_cast<int>(m_voices.size()) >= kMaxVoices) {
            // Too many at once: the oldest one-shot makes room.
            auto oldest =
                std::find_if(m_voices.begin(), m_voices.end(), [](const Voice& x) { return !x.loop; });
            // When every voice loops, the new one is dropped and the loops carry on.
            if (oldest == m_voices.end()) continue;
            m_voices.erase(oldest);
        }
        m_voices.push_back(std::move(v));
    }
    for (uint64_t id : frame.stopped)
        if (Voice* v = Find(id)) v->stopping = true;
    // A looping voice has to appear in frame.voices even in the frame that starts it, or the check
    // below stops it straight away.
    std::unordered_set<uint64_t> live;
    for (const AudioVoice& a : frame.voices) {
        live.insert(a.id);
        if (Voice* v = Find(a.id)) {
            v->target = std::max(0.0f, a.volume);
            v->pitch = a.pitch;
            v->paused = a.paused;
            v->loop = a.loop;
        }
    }
    // A looping voice the engine no longer lists has ended; one-shots play out their tail.
    for (Voice& v : m_voices)
        if (v.loop && !live.count(v.id)) v.stopping = true;
    // Erased here and not in Mix, so releasing a clip does not fall to the device's thread.
    std::erase_if(m_voices, [](const Voice& v) { return v.done; });
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Voice& v : m_voices) {
        // Never made here: the device's thread must not wait for a clip to be made.
        if (v.done || v.paused || !v.clip->IsSynthesised()) continue;
        const std::vector<float>& data = v.clip->data();
        const double n = static_cast<double>(data.size());
        // Clip samples per output frame: a 24000 Hz clip at pitch 1 into 48000 gives 0.5. The
        // lower pitch limit keeps the position moving forward.
        const double rate =
            static_cast<double>(v.clip->frequency()) / m_rate * std::clamp(v.pitch, 0.01f, 8.0f);
        for (int i = 0; i < frames; ++i) {
            const float target = v.stopping ? 0.0f : v.target;
            if (v.volume < target)
                v.volume = std::min(target, v.volume + m_rampStep);
            else if (v.volume > target)
                v.volume = std::max(target, v.volume - m_rampStep);
            // A stopping voice ends only once its ramp has reached silence, which avoids a click.
            if (v.stopping && v.volume <= 0.0f) {
                v.done = true;
                break;
            }
            const auto i0 = static_cast<size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(i0));
            const float a = data[i0];
            // The last sample of a loop blends into the first, so the seam is smooth; a one-shot
            // blends with itself, which avoids reading past the end.
            const size_t next = i0 + 1 < data.size() ? i0 + 1 : (v.loop ? 0 : i0);
            const float s = (a + (data[next] - a) * frac) * v.volume;
            out[i * 2] += s;
            out[i * 2 + 1] += s;
            v.position += rate;
            if (v.position >= n) {
                if (!v.loop) {
                    v.done = true;
                    break;
                }
                // Keeps the overshoot so the loop stays in time: with n = 100, position 100.3
                // continues at 0.3, not 0.
                v.position = std::fmod(v.position, n);
            }
        }
    }
    // Many loud effects at once: the block is turned down at once and comes back slowly, so the sum
    // never clips and nothing below full scale is bent.
    float peak = 0.0f;
    for (int i = 0; i < frames * 2; ++i)
        peak = std::max(peak, std::abs(out[i]));
    // A peak of 1.6 gives 0.625. Climbing back from there to 1 at the release step takes 0.1125 s,
    // or 5400 frames at 48000.
    const float target = peak > 1.0f ? 1.0f / peak : 1.0f;
    const float release = 1.0f / (0.3f * static_cast<float>(m_rate));
    for (int i = 0; i < frames; ++i) {
        // The gain never ends above target, so the clamps below only catch rounding.
        m_gain = target < m_gain ? target : std::min(target, m_gain + release);
        out[i * 2] = std::clamp(out[i * 2] * m_gain, -1.0f, 1.0f);
        out[i * 2 + 1] = std::clamp(out[i * 2 + 1] * m_gain, -1.0f, 1.0f);
    }
}

} // namespace engine::sdl
