#pragma once
// Reads the playing length of a WAV (PCM RIFF) or Ogg Vorbis/Opus file from its headers, without
// decoding and without an audio device, so clip lengths are the same with sound and without.
#include <filesystem>
#include <optional>

namespace engine
{

class AudioFileInfo
{
public:
    /// Seconds of sound in the file; none when it is not a readable WAV or Ogg file.
    static std::optional<double> lengthSeconds(const std::filesystem::path& file);

private:
    static std::optional<double> wavLength(const std::string& bytes);
    static std::optional<double> oggLength(const std::string& bytes);
};

} // namespace engine
