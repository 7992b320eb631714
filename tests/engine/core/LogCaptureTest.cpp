// The in-scene fixtures' log capture fails the running test on an error line that no check read; an
// error a check reads, an allowed one and a warning pass.
#include "support/EngineFixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{
using engine::Log;
using testsupport::ErrorLines;
using testsupport::LogCapture;

/// An in-scene fixture as a test makes it, with a body of our choosing.
class SceneProbe : public testsupport::EngineFixture
{
public:
    void TestBody() override {}
    void run() { frames(1); }
    LogCapture& capture() { return log; }
};

void anUnreadErrorInAScene()
{
    SceneProbe probe;
    probe.run();
    Log::error("a floor asked for a sheet nobody registered");
}

void anErrorClearedUnread()
{
    LogCapture log{ErrorLines::FailTheTest};
    Log::error("logged before the clear");
    log.clear();
}

TEST(InSceneLogCapture, AnErrorLineNoCheckReadsFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(anUnreadErrorInAScene(),
                            "unexpected error line: a floor asked for a sheet nobody registered");
    EXPECT_NONFATAL_FAILURE(anErrorClearedUnread(), "unexpected error line: logged before the clear");
}

TEST(InSceneLogCapture, ReadAllowedAndLesserLinesPass)
{
    SceneProbe probe;
    LogCapture& log = probe.capture();
    Log::error("read by contains");
    EXPECT_TRUE(log.contains("by contains", engine::LogLevel::Error));
    Log::error("read by errors");
    EXPECT_EQ(log.errors().size(), 2u);
    log.allow("stand-in scene");
    Log::error("the stand-in scene has no save system");
    Log::warning("a warning is not a failure");
    probe.run();
}
} // namespace
