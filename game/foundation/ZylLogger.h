#pragma once
// The game's logger: eight levels, colour tags and a game-time prefix, written through engine::Log.
// Errors (level 0) are always written, to the error log; any other level only while LogLevel is at
// least that level, to the information log. With LogLevel 0, the default, only errors are written.
#include <string>
#include <string_view>

class ZylLogger
{
public:
    static constexpr int LError = 0;
    static constexpr int LLocalError = 1;
    static constexpr int LWarning = 2;
    static constexpr int LRInfo = 3;
    static constexpr int LInfo = 4;
    static constexpr int LFine = 5;
    static constexpr int LFiner = 6;
    static constexpr int LFinest = 7;

    static inline int LogLevel = LError;

    static void Error(std::string_view text);
    static void LocalError(std::string_view text);
    static void Warning(std::string_view text);
    static void ReleaseInfo(std::string_view text);
    static void RedInfo(std::string_view text);
    static void Info(std::string_view text);
    static void Fine(std::string_view text);
    static void Finer(std::string_view text);
    static void Finest(std::string_view text);

    /// Takes LogLevel from the setting logLevel (brought into 0 to 7); from LInfo on, the terminal
    /// shows the information lines too.
    static void applyLogLevelSetting();
    /// Writes "Zyl: " + game seconds + ":" + line, by the level rule above.
    static void Log(int level, std::string_view line);
};
