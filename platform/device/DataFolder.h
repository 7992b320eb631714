#pragma once
// The app's persistent data folder: the folder given on the command line (--data-dir) when one was
// set, else $XDG_DATA_HOME/ravelwick (an absolute XDG_DATA_HOME only, as the XDG rules say), else
// ~/.local/share/ravelwick.
#include <filesystem>

namespace platform
{

class DataFolder
{
public:
    static constexpr const char* kAppFolderName = "ravelwick";

    static std::filesystem::path path();
    /// The folder for this run; an empty path returns to the default.
    static void setOverride(std::filesystem::path folder);
    /// The default folder for these environment values (either may be null).
    static std::filesystem::path resolve(const char* xdgDataHome, const char* home);
    /// Creates the folder when it is missing; false when that failed.
    static bool ensureExists();
};

} // namespace platform
