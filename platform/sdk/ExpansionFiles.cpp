#include "platform/sdk/ExpansionFiles.h"

namespace platform
{

std::optional<std::filesystem::path> ExpansionFiles::expansionFolder()
{
    return std::nullopt;
}

std::optional<std::filesystem::path> ExpansionFiles::mainFilePath()
{
    return std::nullopt;
}

bool ExpansionFiles::fetch()
{
    return false;
}

} // namespace platform
