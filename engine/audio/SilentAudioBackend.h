#pragma once
// The backend of headless runs and tests: no device, no sound. It remembers its voices, so tests can
// see what would be heard.
#include "engine/audio/AudioBackend.h"

#include <map>
#include <string>

namespace engine
{

class SilentAudioBackend : public AudioBackend
{
public:
    struct Voice
    {
        std::string clipPath;
        bool loop = false;
        float volume = 1.f;
        bool paused = false;
    };

    std::string name() const override { return "silent"; }
    VoiceId start(const AudioClip& clip, bool loop, float volume) override;
    void stop(VoiceId voice) override { _voices.erase(voice); }
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    void pauseAll(bool paused) override { _allPaused = paused; }

    /// The voices started and not stopped (a voice that ran out stays until its source lets it go).
    const std::map<VoiceId, Voice>& voices() const { return _voices; }
    bool allPaused() const { return _allPaused; }

private:
    std::map<VoiceId, Voice> _voices;
    VoiceId _next = 1;
    bool _allPaused = false;
};

} // namespace engine
