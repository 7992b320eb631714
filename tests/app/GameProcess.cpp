/*
 * Starts the game as a child process, waits for it with a deadline and turns what happened into a
 * GameRun. GameProcess::run builds the arguments and the environment, sends both output streams of
 * the child to one file, spawns it and hands its id to awaitChild, which fills in the exit status
 * or signal. The file is read only after the child has been waited for, and linesWith and describe
 * then work on that text.
 */
#include "GameProcess.h"

#include "support/SanitizerOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace apptest
{
namespace
{
std::string readAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The tests' own environment with the sanitizer settings of the tests; the leak suppressions go
/// to a file beside the output, as the runtime reads them from a file.
std::vector<std::string> childEnvironment(const std::filesystem::path& outputFile)
{
    const std::filesystem::path suppressions = outputFile.string() + ".lsan";
    std::ofstream(suppressions) << testsupport::kLeakSuppressions;
    std::vector<std::string> env;
    // Inherited settings of the three sanitizer variables are dropped first, so each name stands
    // once in the result and the values pushed below are the ones that count.
    for (char** e = environ; *e; ++e)
    {
        std::string_view entry(*e);
        if (!entry.starts_with("ASAN_OPTIONS=") && !entry.starts_with("UBSAN_OPTIONS=") &&
            !entry.starts_with("LSAN_OPTIONS="))
            env.emplace_back(entry);
    }
    env.push_back(std::string("ASAN_OPTIONS=") + testsupport::kAsanOptions);
    env.push_back(std::string("UBSAN_OPTIONS=") + testsupport::kUbsanOptions);
    env.push_back("LSAN_OPTIONS=suppressions=" + suppressions.string());
    return env;
}

// The pointers lead into the strings' own buffers, so `texts` must outlive the spawn and must not
// change after this call. The closing null is the end mark that posix_spawn needs for both lists.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> out;
    for (std::string& t : texts)
        out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

/// Waits for the child until the limit; kills it there. Fills in how it ended.
void awaitChild(pid_t child, std::chrono::milliseconds limit, GameRun& run)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0)
    {
        // SIGKILL cannot be caught, and the second waitpid reaps the child so that no zombie
        // stays. Returning here leaves `ended` false and exitCode at -1.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return;
    }
    run.ended = done == child;
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
}
} // namespace

size_t GameRun::linesWith(std::string_view text) const
{
    size_t count = 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

std::string GameRun::describe() const
{
    // `ended` is tested first, as a child killed at the limit leaves signal at 0 and would
    // otherwise read as exit status -1.
    std::string how = !ended   ? "killed at the wall-time limit"
                      : signal ? "ended by signal " + std::to_string(signal)
                               : "exit status " + std::to_string(exitCode);
    constexpr size_t kTail = 3000;
    return how + "; output:\n" + (output.size() > kTail ? "..." + output.substr(output.size() - kTail) : output);
}

std::filesystem::path GameProcess::binary()
{
    if (const char* given = std::getenv("RAVELWICK_BINARY"); given && *given)
        return given;
    // build/tests/app_tests beside build/app/ravelwick.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "ravelwick";
}

GameRun GameProcess::run(const std::vector<std::string>& args, const std::filesystem::path& outputFile,
                         std::chrono::milliseconds limit)
{
    GameRun result;
    std::vector<std::string> argv{binary().string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = childEnvironment(outputFile);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after stdout has been opened on the file, so both streams share one file offset and
    // their texts follow each other instead of overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    std::vector<char*> argp = pointers(argv), envp = pointers(env);
    const int spawned = posix_spawn(&child, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, hence strerror of `spawned` and not of errno.
    // `ended` stays false, so clean() is false too.
    if (spawned != 0)
    {
        result.output = "could not start " + argv[0] + ": " + std::strerror(spawned);
        return result;
    }
    awaitChild(child, limit, result);
    result.output = readAll(outputFile);
    return result;
}

} // namespace apptest
