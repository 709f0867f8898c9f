#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

namespace engine::sdl {

namespace {
// Takes what the engine submits and keeps nothing: a muted desktop run must not grow a log.
class SilentOutput : public IAudioOutput {
public:
    void Submit(const AudioFrame&) override {}
};
} // namespace

SdlAudio::~SdlAudio() {
    if (m_device) SDL_CloseAudioDevice(m_device);
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    AudioSystem::SetOutput(nullptr);
}

void SdlAudio::Callback(void* self, unsigned char* stream, int len) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->m_mixer->Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * 2));
}

void SdlAudio::InstallSilent() {
    AudioSystem::SetOutput(std::make_shared<SilentOutput>());
}

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("no sound: ") + SDL_GetError());
        InstallSilent();
        return false;
    }
    m_subsystem = true;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts anything the device wants from float stereo at this rate.
    m_mixer = std::make_shared<AudioMixer>(want.freq);
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!m_device) {
        Log::Warn(std::string("no sound device: ") + SDL_GetError());
        m_mixer.reset();
        InstallSilent();
        return false;
    }
    AudioSystem::SetOutput(m_mixer);
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

} // namespace engine::sdl
