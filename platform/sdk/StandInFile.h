#pragma once
// Reading the JSON file that a stand-in keeps in the data folder: a missing file is no state; a
// file that does not parse or lacks a member is logged (by the stand-in's name, never its content)
// and the partial read is undone, so a damaged file never stops the app.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

namespace platform
{

class StandInFile
{
public:
    /// Hands the file's root to `apply`; on a damaged file logs "<who>: unreadable <name>: <why>"
    /// and calls `reset`. Returns whether the file was read.
    static bool read(const std::filesystem::path& file, const char* who,
                     const std::function<void(const nlohmann::json&)>& apply, const std::function<void()>& reset);
};

} // namespace platform
