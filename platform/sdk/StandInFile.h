#pragma once
// The files that the stand-ins keep in the data folder. Reading: a missing file is no state; a file
// that does not parse, or anything but a file in its place, is moved aside and its previous
// generation read (see engine::AtomicFile); a file that lacks a member is logged (by the stand-in's
// name, never its content) and the partial read is undone, so a damaged file never stops the app.
// Writing: atomic, with the failure said once while it lasts. Appending: to a regular file only,
// never through a link.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string_view>

namespace platform
{

class StandInFile
{
public:
    /// Hands the file's root to `apply`; on a damaged file logs "<who>: unreadable <name>: <why>"
    /// and calls `reset`. Returns whether the file was read.
    static bool read(const std::filesystem::path& file, const char* who,
                     const std::function<void(const nlohmann::json&)>& apply, const std::function<void()>& reset);
    /// Writes the file atomically. A failure logs "<who>: could not write <name>" once until a
    /// write succeeds again (`failing` keeps that state), and nothing while saving is off.
    static bool write(const std::filesystem::path& file, std::string_view text, const char* who, bool& failing);
    /// Appends the line and a line break to the regular file, creating it; false when it cannot.
    static bool append(const std::filesystem::path& file, std::string_view line);
};

} // namespace platform
