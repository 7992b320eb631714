#pragma once
// Whole-file reads and crash-safe writes: the new content goes to a temporary file beside the
// target, is flushed to disk, and then renamed over it, so readers see the old file or the new one,
// never a torn one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

class AtomicFile
{
public:
    /// Returns false when the file could not be written; the previous file is then untouched.
    static bool write(const std::filesystem::path& file, std::string_view content);
    static std::optional<std::string> read(const std::filesystem::path& file);
    /// The temporary file that write() uses for `file`.
    static std::filesystem::path temporaryFor(const std::filesystem::path& file);
};

} // namespace engine
