#pragma once
// The game's own binary, run headless in a child process on a data folder as a device starts it.
// A child that has not ended within its wall-time limit is killed, so a hang fails its test
// instead of stalling the suite. The sanitizers of a sanitized build report in the child as in the
// tests, and an undefined-behaviour report ends the child with a failure.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace apptest
{

struct GameRun
{
    /// False when the child was killed at the wall-time limit.
    bool ended = false;
    /// The exit status; -1 when a signal ended the child.
    int exitCode = -1;
    int signal = 0;
    /// What the child wrote to stdout and stderr.
    std::string output;

    /// Ended on its own with status 0.
    bool clean() const { return ended && signal == 0 && exitCode == 0; }
    /// How many lines of the output contain the text.
    size_t linesWith(std::string_view text) const;
    /// How the run ended and its last lines, for a failure message.
    std::string describe() const;
};

class GameProcess
{
public:
    static constexpr std::chrono::seconds kWallLimit{10};

    /// The game binary of this build (beside the tests' folder), or $RAVELWICK_BINARY when set.
    static std::filesystem::path binary();
    /// Runs the binary with the arguments; its output goes to `outputFile` and into the result.
    static GameRun run(const std::vector<std::string>& args, const std::filesystem::path& outputFile,
                       std::chrono::milliseconds limit = kWallLimit);
};

} // namespace apptest
