#include "platform/device/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform
{

namespace
{

std::filesystem::path& overrideSlot()
{
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path homeFromPasswordFile()
{
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? std::filesystem::path(entry->pw_dir) : std::filesystem::temp_directory_path();
}

} // namespace

std::filesystem::path DataFolder::resolve(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / kAppFolderName;
    const std::filesystem::path base = home && *home ? std::filesystem::path(home) : homeFromPasswordFile();
    return base / ".local" / "share" / kAppFolderName;
}

std::filesystem::path DataFolder::path()
{
    if (!overrideSlot().empty())
        return overrideSlot();
    return resolve(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void DataFolder::setOverride(std::filesystem::path folder)
{
    overrideSlot() = std::move(folder);
}

bool DataFolder::ensureExists()
{
    std::error_code ec;
    const auto folder = path();
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

} // namespace platform
