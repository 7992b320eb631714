/*
 * Checks which messages pass at a given log level, and the exact text and severity they arrive
 * with. The level is a static shared by the tests, so teardown sets it back to errors only. The
 * clock is set to 2.5 because the time is part of each written line.
 */
#include "FoundationFixture.h"

#include "game/foundation/ZylLogger.h"

namespace
{
class ZylLoggerTest : public FoundationFixture
{
protected:
    void SetUp() override
    {
        FoundationFixture::SetUp();
        // Drops whatever the base set-up logged, so the tests can count from zero.
        logged.clear();
        eng().time().time = 2.5;
    }
    void TearDown() override
    {
        ZylLogger::LogLevel = ZylLogger::LError;
        FoundationFixture::TearDown();
    }
};

TEST_F(ZylLoggerTest, TheDefaultLevelWritesOnlyErrors)
{
    ZylLogger::LocalError("b");
    ZylLogger::Warning("c");
    ZylLogger::RedInfo("d");
    ZylLogger::Info("e");
    ZylLogger::Fine("f");
    ZylLogger::Finest("g");
    EXPECT_TRUE(logged.empty());
    ZylLogger::Error("broken");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first, engine::LogLevel::Error);
    EXPECT_EQ(logged[0].second, "Zyl: 2.5:(Error): <color=red>broken</color>");
}

TEST_F(ZylLoggerTest, HigherLevelsWriteTaggedLinesToTheInformationLog)
{
    ZylLogger::LogLevel = ZylLogger::LInfo;
    ZylLogger::Warning("w");
    ZylLogger::ReleaseInfo("r");
    ZylLogger::Info("i");
    // One step beyond `LInfo`: if it were written, the size check below would see four lines.
    ZylLogger::Fine("not written");
    const std::vector<std::string> expected{"Zyl: 2.5:(Warning):<color=magenta>w</color>",
                                            "Zyl: 2.5:(Info): <color=red>r</color>",
                                            "Zyl: 2.5:(Info): <color=blue>i</color>"};
    ASSERT_EQ(logged.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(logged[i].second, expected[i]);
        // Even the warning arrives with the engine's Info severity; only its tag tells it apart.
        EXPECT_EQ(logged[i].first, engine::LogLevel::Info);
    }
    ZylLogger::LogLevel = ZylLogger::LFinest;
    ZylLogger::Finest("deep");
    EXPECT_EQ(logged.back().second, "Zyl: 2.5:(Finest): deep");
}
} // namespace
