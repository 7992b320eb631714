#pragma once
// The command line of `ravelwick`.
#include "engine/core/Log.h"
#include "engine/input/Key.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app
{

struct ScheduledTap
{
    double atSeconds; // game seconds since start-up
    std::string path; // the tapped object's scene path
};

struct ScheduledKey
{
    double atSeconds; // game seconds since start-up
    engine::Key key;
};

struct AppOptions
{
    bool headless = false;
    std::optional<double> seconds;
    std::optional<int> frames;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> screenshot;
    std::vector<ScheduledTap> taps;
    std::vector<ScheduledKey> keys;
    /// What the terminal shows; unset: warnings and errors, or what the game's logLevel setting asks.
    std::optional<engine::LogLevel> logLevel;
    /// The link that opened the app (an invitation's), handed to the invites SDK.
    std::optional<std::string> link;
    /// Print the loaded scenes' object paths when the run ends.
    bool printTree = false;
    bool help = false;

    /// Parses the arguments; on a mistake returns nothing and sets `error`.
    static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

} // namespace app
