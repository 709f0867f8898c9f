#pragma once
// The procedural sound of the game: one clip per effect id ("Sound/SE/<name>") and one loop per
// music file ("Sound/BGM/<file>").
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "game/core/audio/AudioManager.h"

namespace content {

std::shared_ptr<engine::AudioClip> MakeSoundEffect(AudioManager::ID_SE _id);
// The loop of a music file name of AudioManager::m_BGMfileName; null for an unknown name.
std::shared_ptr<engine::AudioClip> MakeMusicLoop(const std::string& _fileName);

std::string SoundEffectPath(AudioManager::ID_SE _id);
// Registers every clip path (once; later calls keep the cached clips).
void RegisterSoundClips();
// The sound service on obj: its effect source, the service and the full effect clip table.
AudioManager* AddAudioManager(engine::GameObject* _obj);

} // namespace content
