/*
 * Each named method puts its own head, and for levels 0 to 4 a colour tag, before the text and
 * passes it to Log with its level. Log alone decides whether the line is written, adds the game
 * time and picks the engine log. The threshold is the shared LogLevel, which
 * applyLogLevelSetting() fills from the settings.
 */
#include "game/foundation/ZylLogger.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <algorithm>

#include <charconv>

namespace
{
std::string tagged(std::string_view head, std::string_view color, std::string_view text)
{
    return std::string(head) + "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

// Game time in seconds as its shortest decimal text; 0 before an engine runs.
std::string gameSeconds()
{
    engine::Engine* running = engine::Engine::currentOrNull();
    float seconds = running ? static_cast<float>(running->time().time) : 0.f;
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}
} // namespace

void ZylLogger::Error(std::string_view text)
{
    Log(LError, tagged("(Error): ", "red", text));
}
void ZylLogger::LocalError(std::string_view text)
{
    Log(LLocalError, tagged("(Error): ", "red", text));
}
void ZylLogger::Warning(std::string_view text)
{
    Log(LWarning, tagged("(Warning):", "magenta", text));
}
void ZylLogger::ReleaseInfo(std::string_view text)
{
    Log(LRInfo, tagged("(Info): ", "red", text));
}
void ZylLogger::RedInfo(std::string_view text)
{
    Log(LRInfo, tagged("(Info): ", "red", text));
}
void ZylLogger::Info(std::string_view text)
{
    Log(LInfo, tagged("(Info): ", "blue", text));
}
void ZylLogger::Fine(std::string_view text)
{
    Log(LFine, "(Fine): " + std::string(text));
}
void ZylLogger::Finer(std::string_view text)
{
    Log(LFiner, "(Finer): " + std::string(text));
}
void ZylLogger::Finest(std::string_view text)
{
    Log(LFinest, "(Finest): " + std::string(text));
}

void ZylLogger::applyLogLevelSetting()
{
    const int64_t read = platform::Settings::current().getInt(platform::SettingKey::kLogLevel, LError);
    // Clamped while still 64 bits wide, so the later cast to int loses nothing: 12 becomes 7 and
    // -3 becomes 0.
    const int64_t level = std::clamp<int64_t>(read, LError, LFinest);
    if (level != read)
        engine::Log::warning("ZylLogger: the setting logLevel " + std::to_string(read) + " was read as " +
                             std::to_string(level));
    LogLevel = static_cast<int>(level);
    if (LogLevel >= LInfo)
        engine::Log::setStderrLevel(engine::LogLevel::Info);
}

void ZylLogger::Log(int level, std::string_view line)
{
    // With LogLevel 2, a Warning (2) passes and a ReleaseInfo (3) stops here.
    if (level != LError && LogLevel < level)
        return;
    std::string message = "Zyl: " + gameSeconds() + ":" + std::string(line);
    // LocalError and Warning also land in the information log, where only the head and colour of
    // the line mark them.
    engine::Log::write(level == LError ? engine::LogLevel::Error : engine::LogLevel::Info, message);
}
