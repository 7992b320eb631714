/*
 * Checks that error lines of the engine log and notify() calls reach the crash reporter's file as
 * one JSON object per line, and that the API key stays out of that file. The fixture listens to
 * the same log through a sink of its own, so a test can compare what was logged with what was
 * reported. Nothing is written until the reporter has started with a valid key, and a start does
 * not outlast the engine that restart() replaces.
 */
#include "platform/sdk/CrashReporter.h"
#include "SdkFixture.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace platform::testing
{
namespace
{
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;

const std::string kKey = "0123456789abcdefABCDEF0123456789";

class CrashReporterTest : public SdkFixture
{
protected:
    CrashReporterTest()
    {
        // The lambda holds `this`, so the destructor has to remove the sink. That happens before
        // the base class destroys the engine, so lines logged during engine teardown no longer
        // reach `logged`.
        _sink = engine::Log::addSink([this](engine::LogLevel, const std::string& line) { logged += line + "\n"; });
    }
    ~CrashReporterTest() override { engine::Log::removeSink(_sink); }

    std::string fileText() const
    {
        std::string all;
        for (const std::string& line : fileLines(CrashReporter::kFileName))
            all += line + "\n";
        return all;
    }

    std::string logged;

private:
    int _sink = 0;
};

TEST_F(CrashReporterTest, RefusesABadKeyWithAMessageThatDoesNotQuoteIt)
{
    struct Case
    {
        std::string key;
        const char* message;
    };
    // Right length but not hexadecimal, so this case fails on the digits alone; the 16 and 33
    // character keys fail on length alone.
    const std::string notHex(32, 'g');
    for (const Case& c :
         {Case{"", "no API key given"}, Case{"0123456789abcdef", "the API key must be 32 hexadecimal digits"},
          Case{notHex, "the API key must be 32 hexadecimal digits"},
          Case{kKey + "0", "the API key must be 32 hexadecimal digits"}})
    {
        SCOPED_TRACE(c.key);
        const SdkResult result = CrashReporter::instance().start(c.key);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.reason, c.message);
        EXPECT_FALSE(CrashReporter::instance().isStarted());
    }
    engine::Log::error("after the refusals");
    EXPECT_THAT(fileLines(CrashReporter::kFileName), SizeIs(0)) << "an unstarted reporter reports nothing";
}

TEST_F(CrashReporterTest, ReportsErrorsOnlyAndNeverWritesTheKey)
{
    CrashReporter& reporter = CrashReporter::instance();
    ASSERT_TRUE(reporter.start(kKey).ok);
    EXPECT_FALSE(reporter.start(kKey).ok) << "started once";
    reporter.reportErrorsOnly();
    reporter.setUserId("u-42");

    engine::Log::info("an info line");
    engine::Log::warning("a warning line");
    engine::Log::error("save failed");
    engine::Log::error("request failed with key " + kKey);
    reporter.notify("unhandled failure");

    const std::vector<std::string> lines = fileLines(CrashReporter::kFileName);
    // Of the five calls above, the info and warning lines are filtered out, leaving two errors and
    // the notify() message in call order.
    ASSERT_THAT(lines, SizeIs(3));
    const nlohmann::json first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["message"], "save failed");
    EXPECT_EQ(first["level"], "error");
    EXPECT_EQ(first["userId"], "u-42");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["message"], "request failed with key ***");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["message"], "unhandled failure");
    EXPECT_THAT(fileText(), Not(HasSubstr(kKey)));
    EXPECT_THAT(fileText(), Not(HasSubstr("warning line")));
    // The only log line quoting the key is the one this test wrote itself.
    EXPECT_EQ(logged.find(kKey), logged.rfind(kKey));
}

TEST_F(CrashReporterTest, StopsReportingWhenItsEngineEnds)
{
    ASSERT_TRUE(CrashReporter::instance().start(kKey).ok);
    CrashReporter::instance().reportErrorsOnly();
    // The new engine uses the same folder, so an empty file below means that neither run wrote a
    // report.
    restart();
    engine::Log::error("after the restart");
    EXPECT_THAT(fileLines(CrashReporter::kFileName), SizeIs(0));
}

} // namespace
} // namespace platform::testing
