/*
 * Fills a MemoryInfo from the text of /proc/meminfo, or from sysconf when that text cannot be read
 * or has no usable MemTotal. read() tries the two ways in this order, while parseMeminfo() works
 * on plain text and touches no file. Both ways convert to bytes, and a figure that cannot be found
 * stays 0.
 */
#include "platform/device/MemoryInfo.h"

#include "engine/core/AtomicFile.h"

#include <unistd.h>

#include <charconv>
#include <string>

namespace platform
{

namespace
{

/// The kibibytes of the line "Name:   1234 kB", if the text has it.
std::optional<uint64_t> kibibytesOf(std::string_view text, std::string_view name)
{
    size_t at = 0;
    while ((at = text.find(name, at)) != std::string_view::npos)
    {
        // A match counts only at the start of a line and directly before a colon; otherwise the
        // search goes on behind it, so a longer name that contains this one is passed over.
        const bool lineStart = at == 0 || text[at - 1] == '\n';
        at += name.size();
        if (!lineStart || at >= text.size() || text[at] != ':')
            continue;
        ++at;
        while (at < text.size() && text[at] == ' ')
            ++at;
        uint64_t value = 0;
        const auto result = std::from_chars(text.data() + at, text.data() + text.size(), value);
        if (result.ec == std::errc())
            return value;
    }
    return std::nullopt;
}

MemoryInfo fromSysconf()
{
    const long pageSize = sysconf(_SC_PAGESIZE);
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long freePages = sysconf(_SC_AVPHYS_PAGES);
    MemoryInfo info;
    // sysconf gives -1 for a value it cannot tell, which the cast would turn into a huge unsigned
    // number.
    if (pageSize > 0 && pages > 0)
        info.totalBytes = static_cast<uint64_t>(pageSize) * static_cast<uint64_t>(pages);
    if (pageSize > 0 && freePages > 0)
        info.availableBytes = static_cast<uint64_t>(pageSize) * static_cast<uint64_t>(freePages);
    return info;
}

} // namespace

std::optional<MemoryInfo> MemoryInfo::parseMeminfo(std::string_view text)
{
    const auto total = kibibytesOf(text, "MemTotal");
    if (!total)
        return std::nullopt;
    const auto available = kibibytesOf(text, "MemAvailable");
    const auto free = kibibytesOf(text, "MemFree");
    MemoryInfo info;
    info.totalBytes = *total * 1024;
    // Without MemAvailable the plain free memory stands in, and without either the result is 0.
    info.availableBytes = available.value_or(free.value_or(0)) * 1024;
    return info;
}

MemoryInfo MemoryInfo::read()
{
    if (const auto text = engine::AtomicFile::read("/proc/meminfo"))
        if (const auto info = parseMeminfo(*text))
            return *info;
    return fromSysconf();
}

} // namespace platform
