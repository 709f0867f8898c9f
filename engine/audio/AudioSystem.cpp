/*
 * Keeps the table of live voices and turns it into an AudioFrame for the output. Starts and stops
 * change the table at once and are also queued; Flush then advances the voices and submits them
 * with both queues. Refresh copies volume, pitch and pause from the source, so a voice follows its
 * source while it lives. The shared state has no lock, so calls must not overlap between threads.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct Entry {
    AudioVoice voice;
    // A handle that does not keep the source alive; it tests false once the source is gone.
    Ref<AudioSource> source;
    float volumeScale = 1.0f;
    bool fresh = true; // started this frame: its position does not advance yet
};

struct State {
    std::vector<Entry> voices;
    std::vector<AudioVoice> started;
    std::vector<uint64_t> stopped;
    std::shared_ptr<NullAudioOutput> nullOutput = std::make_shared<NullAudioOutput>();
    std::shared_ptr<IAudioOutput> output;
    uint64_t nextId = 1;
};

State& S() {
    static State state;
    return state;
}

// Volume, pitch and pause as the source says now.
void Refresh(Entry& e) {
    const AudioSource* src = e.source.Get();
    const float sourceVolume = src ? (src->mute ? 0.0f : src->volume) : 0.0f;
    // With source volume 0.8, scale 0.5 and listener volume 0.5 the result is 0.2. The scale has
    // no upper limit, so a scale of 2 can push the result above 1.
    e.voice.volume = std::clamp(sourceVolume, 0.0f, 1.0f) * std::max(0.0f, e.volumeScale) *
                     std::clamp(AudioListener::volume, 0.0f, 1.0f);
    e.voice.pitch = src ? src->pitch : 1.0f;
    e.voice.paused = AudioListener::pause || (src && src->isPaused());
    // One-shots keep the loop value false from StartVoice, even on a looping source.
    if (src && !e.voice.oneShot) e.voice.loop = src->loop;
}

Entry* Find(uint64_t id) {
    for (Entry& e : S().voices)
        if (e.voice.id == id) return &e;
    return nullptr;
}
} // namespace

float AudioListener::volume = 1.0f;
bool AudioListener::pause = false;

void AudioSystem::SetOutput(std::shared_ptr<IAudioOutput> output) {
    S().output = std::move(output);
}

IAudioOutput& AudioSystem::output() {
    auto& s = S();
    return s.output ? *s.output : *s.nullOutput;
}

NullAudioOutput* AudioSystem::nullOutput() {
    return S().nullOutput.get();
}

// The source must not be null, since its loop setting is read here. The voice is live on return,
// but the output hears of it at the next Flush.
uint64_t AudioSystem::StartVoice(AudioSource* source, std::shared_ptr<const AudioClip> clip,
                                 float volumeScale, bool oneShot, float startTime) {
    auto& s = S();
    Entry e;
    e.voice.id = s.nextId++;
    e.voice.clip = std::move(clip);
    e.voice.loop = !oneShot && source->loop;
    e.voice.oneShot = oneShot;
    e.voice.time = std::max(0.0f, startTime);
    e.source = Ref<AudioSource>(source);
    e.volumeScale = volumeScale;
    Refresh(e);
    s.started.push_back(e.voice);
    s.voices.push_back(std::move(e));
    return s.voices.back().voice.id;
}

void AudioSystem::StopVoice(uint64_t id) {
    auto& s = S();
    auto it =
        std::find_if(s.voices.begin(), s.voices.end(), [id](const Entry& e) { return e.voice.id == id; });
    if (it == s.voices.end()) return;
    // Queued so that the next Flush tells the output; a voice that ran out is not queued this way.
    s.stopped.push_back(id);
    s.voices.erase(it);
}

void AudioSystem::StopAllOf(const AudioSource* source, bool includeOneShots) {
    auto& s = S();
    std::erase_if(s.voices, [&](const Entry& e) {
        // Voices whose source is gone are swept up too, whichever source is asking.
        const bool mine = e.source.Get() == source || !e.source;
        if (!mine || (e.voice.oneShot && !includeOneShots)) return false;
        s.stopped.push_back(e.voice.id);
        return true;
    });
}

bool AudioSystem::IsLive(uint64_t id) {
    return id != 0 && Find(id) != nullptr;
}

float AudioSystem::VoiceTime(uint64_t id) {
    const Entry* e = Find(id);
    return e ? e->voice.time : 0.0f;
}

void AudioSystem::SetVoiceTime(uint64_t id, float seconds) {
    // There is no upper bound here: a position past the end wraps or ends the voice in the next
    // Flush.
    if (Entry* e = Find(id)) e->voice.time = std::max(0.0f, seconds);
}

std::vector<AudioVoice> AudioSystem::LiveVoices() {
    std::vector<AudioVoice> out;
    for (Entry& e : S().voices) {
        // Brings the copy up to date with the source without advancing its position.
        Refresh(e);
        out.push_back(e.voice);
    }
    return out;
}

int AudioSystem::liveVoiceCount() {
    return static_cast<int>(S().voices.size());
}

void AudioSystem::Flush(float realDelta) {
    auto& s = S();
    AudioFrame frame;
    frame.stopped = std::move(s.stopped);
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        Entry& e = *it;
        if (!e.source) { // the source went away without stopping its voices
            frame.stopped.push_back(e.voice.id);
            it = s.voices.erase(it);
            continue;
        }
        Refresh(e);
        const float length = e.voice.clip ? e.voice.clip->length() : 0.0f;
        // Pitch scales the step: 0.5 seconds at pitch 2 moves 1 second into the clip. A negative
        // pitch counts as 0, so the position never runs backwards.
        if (!e.fresh && !e.voice.paused)
            e.voice.time += std::max(0.0f, realDelta) * std::max(0.0f, e.voice.pitch);
        e.fresh = false;
        if (e.voice.time >= length) {
            // A looping 2 second clip at 4.5 seconds continues at 0.5. The length test keeps fmod
            // from dividing by zero, so an empty clip is dropped even when it loops.
            if (e.voice.loop && length > 0.0f) {
                e.voice.time = std::fmod(e.voice.time, length);
            } else {
                it = s.voices.erase(it); // ran out: the output finishes it by itself
                continue;
            }
        }
        frame.voices.push_back(e.voice);
        ++it;
    }
    // Starts carry this frame's final volume and pitch (a source may change them after Play).
    for (AudioVoice& v : s.started) {
        // A voice that was already stopped or ran out is not found and keeps the values it had
        // when it started.
        if (const Entry* e = Find(v.id)) {
            v.volume = e->voice.volume;
            v.pitch = e->voice.pitch;
            v.paused = e->voice.paused;
        }
    }
    frame.started = std::move(s.started);
    // A moved-from vector has no guaranteed contents, so both queues are cleared explicitly before
    // the next frame fills them.
    s.started.clear();
    s.stopped.clear();
    output().Submit(frame);
}

// The id counter is not restarted, so an id still held by an old source cannot match a new voice.
void AudioSystem::Reset() {
    auto& s = S();
    s.voices.clear();
    s.started.clear();
    s.stopped.clear();
    s.nullOutput->ClearLog();
    AudioListener::volume = 1.0f;
    AudioListener::pause = false;
}

// A new main scene starts with no voices, full volume and an empty record of what was played;
// a host's output stays in place.
ENGINE_RESET_STATICS([] { AudioSystem::Reset(); });

void AudioSceneSystem::OnPhase(FramePhase phase, Scene& /*scene*/) {
    // Unscaled time keeps sound at normal speed when the game clock is slowed or stopped.
    if (phase == FramePhase::Render) AudioSystem::Flush(Time::unscaledDeltaTime);
}

} // namespace engine
