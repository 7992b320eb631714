#include "platform/device/DeviceInfo.h"

#include "engine/core/AtomicFile.h"
#include "platform/device/MemoryInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <optional>
#include <string_view>

namespace platform
{

namespace
{

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

/// The value of NAME="..." in an os-release text.
std::optional<std::string> osReleaseValue(std::string_view text, std::string_view name)
{
    const std::string prefix = std::string(name) + "=";
    size_t at = 0;
    while (at < text.size())
    {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        if (line.starts_with(prefix))
        {
            std::string value = trimmed(line.substr(prefix.size()));
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
                value = value.substr(1, value.size() - 2);
            return value;
        }
        at = end + 1;
    }
    return std::nullopt;
}

} // namespace

namespace
{
std::string& modelStandIn()
{
    static std::string model;
    return model;
}
} // namespace

void DeviceInfo::setDeviceModelForTests(std::string model)
{
    modelStandIn() = std::move(model);
}

std::string DeviceInfo::deviceModel()
{
    if (!modelStandIn().empty())
        return modelStandIn();
    if (const auto product = engine::AtomicFile::read("/sys/devices/virtual/dmi/id/product_name"))
        if (std::string model = trimmed(*product); !model.empty())
            return model;
    utsname names{};
    if (uname(&names) == 0)
        return names.machine;
    return "Unknown";
}

std::string DeviceInfo::operatingSystem()
{
    std::string system = kPlatformName;
    if (const auto release = engine::AtomicFile::read("/etc/os-release"))
        system = osReleaseValue(*release, "PRETTY_NAME").value_or(system);
    utsname names{};
    if (uname(&names) == 0)
        system += std::string(" (") + names.release + ")";
    return system;
}

int DeviceInfo::systemMemoryMegabytes()
{
    return static_cast<int>(MemoryInfo::read().totalMegabytes());
}

std::string DeviceInfo::deviceName()
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "Unknown";
    return name;
}

// amdgpu and a few other drivers publish the card's memory in bytes; the first card that does counts.
int DeviceInfo::graphicsMemoryMegabytes()
{
    std::error_code error;
    for (const auto& card : std::filesystem::directory_iterator("/sys/class/drm", error))
    {
        const auto total = engine::AtomicFile::read(card.path() / "device" / "mem_info_vram_total");
        if (!total)
            continue;
        const uint64_t bytes = std::strtoull(total->c_str(), nullptr, 10);
        if (bytes > 0)
            return static_cast<int>(std::min<uint64_t>(bytes / (1024 * 1024), INT32_MAX));
    }
    return 0;
}

} // namespace platform
