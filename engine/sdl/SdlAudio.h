#pragma once
// The SDL audio device, fed by the mixer the engine's audio system submits to.
#include <memory>

#include "engine/sdl/AudioMixer.h"

namespace engine::sdl {

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device and makes the mixer the engine's output. Without a device (or muted)
    // the game runs silent: voices are let go as the engine ends them.
    bool Open();
    void InstallSilent();
    bool isOpen() const { return m_device != 0; }
    // The mixer the device plays; null when silent.
    AudioMixer* mixer() { return m_device ? m_mixer.get() : nullptr; }

private:
    static void Callback(void* self, unsigned char* stream, int len);
    unsigned m_device = 0;
    bool m_subsystem = false;
    std::shared_ptr<AudioMixer> m_mixer;
};

} // namespace engine::sdl
