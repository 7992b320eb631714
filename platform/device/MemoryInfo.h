#pragma once
// The machine's memory: total and available bytes, from /proc/meminfo (MemAvailable, which counts
// reclaimable caches), else from sysconf.
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform
{

struct MemoryInfo
{
    uint64_t totalBytes = 0;
    uint64_t availableBytes = 0;

    uint64_t totalMegabytes() const { return totalBytes / (1024 * 1024); }

    static MemoryInfo read();
    /// The values of a /proc/meminfo text; none when it lacks MemTotal.
    static std::optional<MemoryInfo> parseMeminfo(std::string_view text);
};

} // namespace platform
