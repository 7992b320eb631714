/*
 * Sends each message to stderr, when that is enabled and the level is high enough, and then to the
 * sinks in the order they were added. All calls work on one shared state; its level and switch
 * affect only the terminal line, so sinks receive messages of every level.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine
{
namespace
{
struct SinkEntry
{
    int id;
    Log::Sink sink;
};

struct LogState
{
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Warning;
    bool stderrLevelFixed = false;
};

// Built on first use, so logging from another file's static initializer finds it ready.
LogState& state()
{
    static LogState s;
    return s;
}

const char* levelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
// Takes the text between the angle brackets. Both /color and color=red reduce to color; the match
// is exact and case-sensitive, so other tags stay in the message.
bool isRichTag(std::string_view tag)
{
    if (!tag.empty() && tag.front() == '/')
        tag.remove_prefix(1);
    std::string_view name = tag.substr(0, tag.find_first_of("= ")); // <color=red>, <quad size=4 x=0>
    for (std::string_view known : {"b", "i", "color", "size", "material", "quad"})
        if (name == known)
            return true;
    return false;
}
} // namespace

std::string Log::withoutRichText(std::string_view message)
{
    std::string plain;
    plain.reserve(message.size());
    for (size_t i = 0; i < message.size(); ++i)
    {
        // Without a closing bracket or a known name, only the opening bracket is copied and the
        // scan goes on at the next character, so a known tag right after a stray bracket is still
        // removed.
        if (message[i] == '<')
            if (size_t close = message.find('>', i);
                close != std::string_view::npos && isRichTag(message.substr(i + 1, close - i - 1)))
            {
                i = close;
                continue;
            }
        plain += message[i];
    }
    return plain;
}

void Log::write(LogLevel level, std::string_view message)
{
    LogState& s = state();
    std::string text(message);
    if (s.stderrEnabled && level >= s.stderrLevel)
        std::fprintf(stderr, "[%s] %s\n", levelName(level), withoutRichText(text).c_str());
    // A sink may remove itself while it runs: iterate over a copy.
    std::vector<SinkEntry> sinks = s.sinks;
    for (const SinkEntry& entry : sinks)
        entry.sink(level, text);
}

int Log::addSink(Sink sink)
{
    LogState& s = state();
    s.sinks.push_back({s.nextId, std::move(sink)});
    return s.nextId++;
}

void Log::removeSink(int id)
{
    auto& sinks = state().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::setStderrLevel(LogLevel minimum)
{
    if (!state().stderrLevelFixed)
        state().stderrLevel = minimum;
}

// Releasing keeps the level last set; it only lets setStderrLevel change it again.
void Log::fixStderrLevel(std::optional<LogLevel> minimum)
{
    LogState& s = state();
    s.stderrLevelFixed = minimum.has_value();
    if (minimum)
        s.stderrLevel = *minimum;
}

std::optional<LogLevel> Log::levelNamed(std::string_view name)
{
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        if (name == levelName(level))
            return level;
    return std::nullopt;
}

void Log::setStderrEnabled(bool enabled)
{
    state().stderrEnabled = enabled;
}

} // namespace engine
