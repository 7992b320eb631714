#pragma once
// The engine's plain log. Everything the engine and the game log goes through here; sinks are
// added by the app (stderr) and by tests (to read what was logged).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

enum class LogLevel
{
    Debug,
    Info,
    Warning,
    Error
};

class Log
{
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    /// Writes the message: the terminal line leaves out rich-text tags (<b>, <color=...> and the like);
    /// sinks receive the message as given.
    static void write(LogLevel level, std::string_view message);
    static std::string withoutRichText(std::string_view message);
    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }

    /// Adds a sink that receives every line from now on; returns its id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
    /// The stderr sink is on by default and shows warnings and errors (and everything from `minimum`).
    static void setStderrLevel(LogLevel minimum);
    /// Fixes the level for a whole run (the command line's choice): while fixed, setStderrLevel
    /// changes nothing; nullopt releases it.
    static void fixStderrLevel(std::optional<LogLevel> minimum);
    /// The level of "debug", "info", "warning" or "error"; nothing for any other name.
    static std::optional<LogLevel> levelNamed(std::string_view name);
    static void setStderrEnabled(bool enabled);
};

} // namespace engine
