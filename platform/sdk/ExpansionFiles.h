#pragma once
// Stand-in of the expansion-file downloader. This platform ships every asset with the app, so
// there is no expansion folder, no main expansion file and nothing to fetch.
#include <filesystem>
#include <optional>

namespace platform
{

class ExpansionFiles
{
public:
    /// The folder where expansion files live; none on this platform.
    static std::optional<std::filesystem::path> expansionFolder();
    /// The main expansion file, when present; none on this platform.
    static std::optional<std::filesystem::path> mainFilePath();
    /// Starts fetching missing expansion files; false: there is nothing to fetch here.
    static bool fetch();
};

} // namespace platform
