/*
 * Turns play, pause and seek calls on a component into voices of the AudioSystem. The clip has at
 * most one voice, whose id is kept in m_voice; ids of one-shots are not kept. The system drops
 * finished voices by itself, so a nonzero m_voice may be stale and is checked with IsLive.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

void AudioSource::Awake() {
    // Requesting the system puts it in the scene, where its render phase flushes the audio.
    if (Scene* s = scene()) s->System<AudioSceneSystem>();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    AudioSystem::StopAllOf(this, true);
    m_voice = 0;
    m_paused = false;
}

void AudioSource::OnDestroy() {
    AudioSystem::StopAllOf(this, true);
}

void AudioSource::Play() {
    if (m_voice) AudioSystem::StopVoice(m_voice);
    m_voice = 0;
    m_paused = false;
    const float start = m_startTime;
    // The start offset serves one Play and is used up even when there is no clip.
    m_startTime = 0.0f;
    if (!clip) return; // silence: nothing to play
    if (Scene* s = scene()) s->System<AudioSceneSystem>();
    m_voice = AudioSystem::StartVoice(this, clip, 1.0f, false, start);
}

void AudioSource::Stop() {
    if (m_voice) AudioSystem::StopVoice(m_voice);
    m_voice = 0;
    m_paused = false;
}

void AudioSource::Pause() {
    // Needs a live clip voice; with just one-shots sounding, this does nothing.
    if (AudioSystem::IsLive(m_voice)) m_paused = true;
}

void AudioSource::UnPause() {
    m_paused = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warn("PlayOneShot without a clip on " + (gameObject() ? gameObject()->name : std::string()));
        return;
    }
    if (Scene* s = scene()) s->System<AudioSceneSystem>();
    AudioSystem::StartVoice(this, oneShot, volumeScale, true, 0.0f);
}

bool AudioSource::isPlaying() const {
    return AudioSystem::IsLive(m_voice) && !m_paused;
}

float AudioSource::time() const {
    return AudioSystem::IsLive(m_voice) ? AudioSystem::VoiceTime(m_voice) : m_startTime;
}

void AudioSource::SetTime(float seconds) {
    // A live voice is moved at once; otherwise the position waits for the next Play.
    if (AudioSystem::IsLive(m_voice))
        AudioSystem::SetVoiceTime(m_voice, seconds);
    else
        m_startTime = seconds < 0.0f ? 0.0f : seconds;
}

} // namespace engine
