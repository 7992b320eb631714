// Every in-scene fixture of the game's tests fails the running test on an error line that no check
// read (the engine fixture's own capture is checked with the engine's tests).
#include "interface/WidgetFixture.h"
#include "simulation/BuildingFixture.h"
#include "simulation/BuildingFlowFixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{
/// Makes the fixture as a test would and logs an error in it that no check reads.
template <class Fixture> void anUnreadErrorIn()
{
    struct Probe : Fixture
    {
        void TestBody() override {}
    };
    Probe probe;
    engine::Log::error("an error line no check reads");
}

TEST(InSceneFixtures, EachFailsATestOnAnErrorLineNoCheckReads)
{
    EXPECT_NONFATAL_FAILURE(anUnreadErrorIn<interfacetest::WidgetFixture>(), "unexpected error line");
    EXPECT_NONFATAL_FAILURE(anUnreadErrorIn<BuildingFixture>(), "unexpected error line");
    EXPECT_NONFATAL_FAILURE(anUnreadErrorIn<BuildingFlowFixture>(), "unexpected error line");
}
} // namespace
