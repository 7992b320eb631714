// The game binary started as a player or a script starts it, with a data folder it cannot use or
// write, a run length it must refuse, or a screenshot it cannot write: each run ends on its own
// within the wall-time limit with its exit status and one line saying why.
#include "GameProcess.h"
#include "support/CasePrinter.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace
{
using apptest::GameProcess;
using apptest::GameRun;

struct StartUpCase
{
    const char* name;
    /// "{dir}" stands for a scratch folder of the case.
    std::vector<std::string> args;
    int exitCode;
    /// The one line of the run that says what went wrong.
    const char* line;
};

void PrintTo(const StartUpCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"args", c.args}, {"exit code", c.exitCode}, {"line", c.line}});
}

class StartUpTest : public ::testing::TestWithParam<StartUpCase>
{
protected:
    GameRun run(const std::vector<std::string>& args)
    {
        std::vector<std::string> filled;
        for (std::string arg : args)
        {
            if (const size_t at = arg.find("{dir}"); at != std::string::npos)
                arg.replace(at, 5, scratch.path().string());
            filled.push_back(arg);
        }
        return GameProcess::run(filled, scratch / "output.txt");
    }

    testsupport::ScratchFolder scratch;
};

TEST_P(StartUpTest, TheRunEndsWithItsStatusAndOneLineSayingWhy)
{
    std::ofstream(scratch / "a file") << "not a folder";
    const GameRun result = run(GetParam().args);
    ASSERT_TRUE(result.ended) << result.describe();
    EXPECT_EQ(result.signal, 0) << result.describe();
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.describe();
    EXPECT_EQ(result.linesWith(GetParam().line), 1u) << result.describe();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StartUpTest,
    ::testing::Values(
        StartUpCase{"DataFolderIsAFile",
                    {"--headless", "--seconds", "1", "--data-dir", "{dir}/a file"},
                    2,
                    "cannot be used: it is not a folder"},
        StartUpCase{"DataFolderIsADevice",
                    {"--headless", "--seconds", "1", "--data-dir", "/dev/null"},
                    2,
                    "cannot be used: it is not a folder"},
        StartUpCase{"EndlessSeconds", {"--headless", "--seconds", "inf"}, 2, "--seconds takes"},
        StartUpCase{"NegativeEndlessSeconds", {"--headless", "--seconds", "-inf"}, 2, "--seconds takes"},
        StartUpCase{"SecondsNotANumber", {"--headless", "--seconds", "nan"}, 2, "--seconds takes"},
        StartUpCase{"SecondsPastTheLargestNumber", {"--headless", "--seconds", "1e999"}, 2, "--seconds takes"},
        StartUpCase{"ScreenshotOnAFullDisk",
                    {"--headless", "--seconds", "0.5", "--data-dir", "{dir}/data", "--screenshot", "/dev/full"},
                    1,
                    "the screenshot could not be written"}),
    [](const ::testing::TestParamInfo<StartUpCase>& param) { return param.param.name; });

// /proc/self is a folder no one may create files in, not even root.
TEST(UnwritableDataFolderTest, TheGameRunsWithoutSavingAndSaysItOnce)
{
    testsupport::ScratchFolder scratch;
    const GameRun run =
        GameProcess::run({"--headless", "--seconds", "8", "--data-dir", "/proc/self"}, scratch / "output.txt");
    ASSERT_TRUE(run.clean()) << run.describe();
    EXPECT_EQ(run.linesWith("the data folder /proc/self cannot be written"), 1u) << run.describe();
    EXPECT_EQ(run.linesWith("written"), 1u) << "no line for each write that fails: " << run.describe();
}

} // namespace
