/*
 * Logs each started voice with the current frame number, adds up the stops and keeps a copy of the
 * latest live voices.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/time/Time.h"

namespace engine {

void NullAudioOutput::Submit(const AudioFrame& frame) {
    for (const AudioVoice& v : frame.started)
        m_played.push_back(
            {v.clip ? v.clip->name : std::string(), v.volume, v.pitch, v.loop, v.oneShot, Time::frameCount});
    m_stopped += static_cast<int>(frame.stopped.size());
    m_live = frame.voices;
}

} // namespace engine
