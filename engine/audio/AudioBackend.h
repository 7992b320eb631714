#pragma once
// What makes the sound of the audio sources: a voice per playing clip. Sources keep their own play
// position on the audio clock (real, unscaled time), so whether a clip still plays never depends on
// the backend; a backend only makes it heard. Voice 0 is "no voice" (nothing to hear).
#include <cstdint>
#include <string>

namespace engine
{

class AudioClip;

using VoiceId = uint32_t;

class AudioBackend
{
public:
    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    /// Starts the clip from its beginning; volume 0..1.
    virtual VoiceId start(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    /// The whole app pauses or resumes (every voice).
    virtual void pauseAll(bool paused) = 0;
};

} // namespace engine
