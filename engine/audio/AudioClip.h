#pragma once
// A sound by path under assets/ ("Sounds/Click" finds Sounds/Click.wav or Sounds/Click.ogg). Its
// length comes from the file's headers. A path without a file is a silent clip: of the length
// registered with silent(), or of kDefaultSilentSeconds. Clips are shared and never change.
#include <filesystem>
#include <memory>
#include <string>

namespace engine
{

class AudioClip
{
public:
    static constexpr double kDefaultSilentSeconds = 1.0;

    AudioClip(std::string path, double lengthSeconds, std::filesystem::path file);

    /// The registered silent clip of that path, else the file under assets/, else a default silent clip.
    static std::shared_ptr<AudioClip> load(const std::string& path);
    /// Registers (or replaces) a silent clip of that length under the path; load() then returns it.
    static std::shared_ptr<AudioClip> silent(const std::string& path, double seconds);
    static void forgetSilent(const std::string& path);

    const std::string& path() const { return _path; }
    /// The last part of the path.
    std::string name() const;
    double length() const { return _length; }
    /// The sound file; empty for a silent clip.
    const std::filesystem::path& file() const { return _file; }
    bool isSilent() const { return _file.empty(); }

private:
    std::string _path;
    double _length;
    std::filesystem::path _file;
};

} // namespace engine
