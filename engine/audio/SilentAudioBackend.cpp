/*
 * Keeps each voice in a map under its id instead of playing it; pausing or setting the volume of
 * an id that is not there does nothing.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine
{

VoiceId SilentAudioBackend::start(const AudioClip& clip, bool loop, float volume)
{
    // Ids count up, so a stopped voice's id does not reach a later one.
    const VoiceId id = _next++;
    _voices[id] = {clip.path(), loop, volume, false};
    return id;
}

void SilentAudioBackend::setPaused(VoiceId voice, bool paused)
{
    if (auto it = _voices.find(voice); it != _voices.end())
        it->second.paused = paused;
}

void SilentAudioBackend::setVolume(VoiceId voice, float volume)
{
    if (auto it = _voices.find(voice); it != _voices.end())
        it->second.volume = volume;
}

} // namespace engine
