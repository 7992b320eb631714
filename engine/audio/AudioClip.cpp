/*
 * Finds the clip for a path and remembers clips for later loads. load() asks the registered silent
 * clips first, then the file clips, and as a last resort makes a default silent clip. Both maps
 * are shared by the whole program and have no lock here.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <map>

namespace engine
{
namespace
{
std::map<std::string, std::shared_ptr<AudioClip>>& silentClips()
{
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

// Clips read from files, by full file path (tests use their own assets folders).
std::map<std::string, std::shared_ptr<AudioClip>>& fileClips()
{
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

// Tries .wav before .ogg; an unreadable .wav is logged and the .ogg still gets its turn. Successes
// are cached but failures are not, so a file added later is found by the next load.
std::shared_ptr<AudioClip> fromFile(const std::string& path)
{
    // Two dots in a row anywhere refuse the path, even within a name such as "a..b".
    if (path.find("..") != std::string::npos)
        return nullptr;
    for (const char* extension : {".wav", ".ogg"})
    {
        std::filesystem::path file = Resources::assetsDir() / path;
        // Appended, not replaced: "Click.v2" becomes "Click.v2.wav".
        file += extension;
        const std::string key = file.string();
        if (auto it = fileClips().find(key); it != fileClips().end())
            return it->second;
        // With an error code, a file system error counts as no file instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        std::optional<double> length = AudioFileInfo::lengthSeconds(file);
        if (!length)
        {
            Log::error("AudioClip: " + key + " is not a WAV or Ogg file that can be read");
            continue;
        }
        return fileClips()[key] = std::make_shared<AudioClip>(path, *length, file);
    }
    return nullptr;
}
} // namespace

AudioClip::AudioClip(std::string path, double lengthSeconds, std::filesystem::path file)
    : _path(std::move(path)), _length(std::max(0.0, lengthSeconds)), _file(std::move(file))
{
}

std::string AudioClip::name() const
{
    const size_t slash = _path.rfind('/');
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path)
{
    if (auto it = silentClips().find(path); it != silentClips().end())
        return it->second;
    if (auto clip = fromFile(path))
        return clip;
    Log::debug("AudioClip: no sound file for " + path + "; a silent clip stands in");
    // Not stored in either map, so two loads of the same missing path give two different clip
    // objects.
    return std::make_shared<AudioClip>(path, kDefaultSilentSeconds, std::filesystem::path{});
}

std::shared_ptr<AudioClip> AudioClip::silent(const std::string& path, double seconds)
{
    // Holders of a replaced clip keep the old one with its old length.
    return silentClips()[path] = std::make_shared<AudioClip>(path, seconds, std::filesystem::path{});
}

void AudioClip::forgetSilent(const std::string& path)
{
    silentClips().erase(path);
}

} // namespace engine
