/*
 * Ties each effect id and music file to a resource path and registers a maker for it there. The
 * audio object then fills its effect table by loading those same paths, so registration has to
 * come first.
 */
#include "content/audio/SoundClips.h"

#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"

namespace content {

// The id indexes the name table unchecked, so it must be below NUM.
std::string SoundEffectPath(AudioManager::ID_SE _id) {
    return "Sound/SE/" + AudioManager::SE_NAME[static_cast<size_t>(_id)];
}

void RegisterSoundClips() {
    for (int i = 0; i < static_cast<int>(AudioManager::ID_SE::NUM); ++i) {
        const auto id = static_cast<AudioManager::ID_SE>(i);
        const std::string path = SoundEffectPath(id);
        // The lambda captures the id by value, so it stays valid after the loop.
        if (!engine::Resources::Exists(path))
            engine::Resources::RegisterAudioClip(path, [id] { return MakeSoundEffect(id); });
    }
    for (const std::string& file : AudioManager::m_BGMfileName) {
        const std::string path = AudioManager::BGM_PATH + file;
        if (!engine::Resources::Exists(path))
            engine::Resources::RegisterAudioClip(path, [file] { return MakeMusicLoop(file); });
    }
}

AudioManager* AddAudioManager(engine::GameObject* _obj) {
    if (!_obj) return nullptr;
    RegisterSoundClips();
    auto* source = _obj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* audio = _obj->AddComponent<AudioManager>();
    // Emptied first, so that index i holds the clip of id i.
    audio->SE.clear();
    for (int i = 0; i < static_cast<int>(AudioManager::ID_SE::NUM); ++i)
        audio->SE.push_back(
            engine::Resources::Load<engine::AudioClip>(SoundEffectPath(static_cast<AudioManager::ID_SE>(i))));
    return audio;
}

} // namespace content
