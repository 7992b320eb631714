/*
 * Plays clips through SDL_mixer, one mixer channel per voice. start() decodes a clip on first use,
 * plays it on a free channel and records a new voice number for that channel. Later calls look the
 * channel up by that number, so a voice whose channel has been reused is ignored. open() sets up
 * SDL audio and the mixer, and the destructor takes them down.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine
{
namespace
{
// Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and
// becomes 90.
int mixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}
} // namespace

SdlAudioBackend::Opened SdlAudioBackend::open()
{
    Opened result;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        result.error = std::string("SDL audio: ") + SDL_GetError();
        return result;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        result.error = std::string("SDL_mixer: ") + Mix_GetError();
        // A failed open undoes the earlier steps itself, because no backend exists whose
        // destructor would do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return result;
    }
    Mix_AllocateChannels(kChannels);
    result.backend.reset(new SdlAudioBackend());
    return result;
}

SdlAudioBackend::~SdlAudioBackend()
{
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : _chunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Decoded chunks are kept by file name and shared by all voices of that file until the backend is
// destroyed.
Mix_Chunk* SdlAudioBackend::chunk(const AudioClip& clip)
{
    const std::string file = clip.file().string();
    if (auto it = _chunks.find(file); it != _chunks.end())
        return it->second;
    Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
    if (!loaded)
        Log::error("SdlAudioBackend: cannot decode " + file + ": " + Mix_GetError());
    // A file that failed stays remembered as silent, so it is not decoded again on every play.
    return _chunks[file] = loaded;
}

VoiceId SdlAudioBackend::start(const AudioClip& clip, bool loop, float volume)
{
    if (clip.isSilent())
        return 0;
    Mix_Chunk* c = chunk(clip);
    if (!c)
        return 0;
    // Channel -1 asks for any free one; a loop count of -1 repeats endlessly and 0 plays once.
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels)
    {
        Log::debug(std::string("SdlAudioBackend: no free channel: ") + Mix_GetError());
        return 0;
    }
    // The volume belongs to the channel and may be left over from an earlier voice, so it is set
    // on every start.
    Mix_Volume(channel, mixerVolume(volume));
    const VoiceId id = _next++;
    // Overwrites the channel's previous voice. If voice 3 ended and voice 9 took its channel,
    // stop(3) finds nothing and 9 plays on.
    _channelVoice[static_cast<size_t>(channel)] = id;
    return id;
}

int SdlAudioBackend::channelOf(VoiceId voice) const
{
    // Stopped channels hold 0 in the table, so searching for voice 0 could match one of them.
    if (voice == 0)
        return -1;
    auto it = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    return it == _channelVoice.end() ? -1 : static_cast<int>(it - _channelVoice.begin());
}

void SdlAudioBackend::stop(VoiceId voice)
{
    if (int channel = channelOf(voice); channel >= 0)
    {
        Mix_HaltChannel(channel);
        _channelVoice[static_cast<size_t>(channel)] = 0;
    }
}

void SdlAudioBackend::setPaused(VoiceId voice, bool paused)
{
    if (int channel = channelOf(voice); channel >= 0)
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void SdlAudioBackend::setVolume(VoiceId voice, float volume)
{
    if (int channel = channelOf(voice); channel >= 0)
        Mix_Volume(channel, mixerVolume(volume));
}

void SdlAudioBackend::pauseAll(bool paused)
{
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

} // namespace engine
