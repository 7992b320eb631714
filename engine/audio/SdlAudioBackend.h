#pragma once
// Real sound through SDL2_mixer: every clip is decoded once into a chunk (WAV or OGG) and played on a
// mixer channel. A channel that finished may be reused by a later voice; stopping an old voice then
// leaves the new one alone.
#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine
{

class SdlAudioBackend : public AudioBackend
{
public:
    static constexpr int kChannels = 32;

    struct Opened
    {
        std::unique_ptr<SdlAudioBackend> backend;
        std::string error; // why the device could not be opened
    };
    /// Opens the audio device (SDL's current audio driver).
    static Opened open();
    ~SdlAudioBackend() override;

    std::string name() const override { return "sdl"; }
    VoiceId start(const AudioClip& clip, bool loop, float volume) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    void pauseAll(bool paused) override;

private:
    SdlAudioBackend() = default;
    Mix_Chunk* chunk(const AudioClip& clip);
    /// The channel the voice still plays on, or -1.
    int channelOf(VoiceId voice) const;

    std::map<std::string, Mix_Chunk*> _chunks;
    std::vector<VoiceId> _channelVoice = std::vector<VoiceId>(kChannels, 0);
    VoiceId _next = 1;
};

} // namespace engine
