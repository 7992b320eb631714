/*
 * Checks a monitor that reads the memory state about once a second and calls its listeners when
 * memory becomes low. It reports the change to low, not the state, so a new report needs a
 * recovery in between. The fixture supplies the readings through a function, so a test changes
 * `memory` and runs the engine to see the effect.
 */
#include "platform/device/LowMemoryMonitor.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace
{

using platform::LowMemoryMonitor;
using platform::MemoryInfo;

constexpr uint64_t kGiB = 1024ULL * 1024 * 1024;

class LowMemoryMonitorTest : public ::testing::Test
{
protected:
    LowMemoryMonitorTest()
        : monitor(engine.addModule<LowMemoryMonitor>(
              [this]
              {
                  ++reads;
                  return memory;
              },
              1.0))
    {
        monitor.addListener([this] { ++reports; });
    }

    // The order of these members matters: the monitor is made last, from the engine, and its
    // reader uses the memory and the counter set up before it.
    engine::Engine engine;
    MemoryInfo memory{8 * kGiB, 4 * kGiB};
    int reads = 0;
    int reports = 0;
    LowMemoryMonitor& monitor;
};

TEST_F(LowMemoryMonitorTest, ReportsOnceWhenMemoryRunsLowAndAgainAfterItRecovered)
{
    engine.runRealSeconds(3.0);
    EXPECT_EQ(reports, 0);
    EXPECT_GE(reads, 3);
    EXPECT_LE(reads, 4); // read about once a second, not every frame

    // With 8 GiB in total the limit is 256 MiB, so 100 MiB is low. Running for 1.5 seconds makes
    // sure that a reading falls into the span.
    memory.availableBytes = 100ULL * 1024 * 1024;
    engine.runRealSeconds(1.5);
    EXPECT_EQ(reports, 1);
    engine.runRealSeconds(5.0);
    EXPECT_EQ(reports, 1); // still low: no new report

    // The monitor has to read the recovered value before memory drops again, hence the run between
    // the two changes.
    memory.availableBytes = 4 * kGiB;
    engine.runRealSeconds(1.5);
    memory.availableBytes = 10ULL * 1024 * 1024;
    engine.runRealSeconds(1.5);
    EXPECT_EQ(reports, 2);
}

TEST_F(LowMemoryMonitorTest, ListenersMayRemoveThemselvesAndOthersWhileCalled)
{
    int second = 0;
    int third = 0;
    int thirdId = 0;
    int secondId = 0;
    secondId = monitor.addListener(
        [&]
        {
            ++second;
            monitor.removeListener(secondId);
            monitor.removeListener(thirdId);
            monitor.addListener([&] { ++third; }); // joins from the next report on
        });
    thirdId = monitor.addListener([&] { ++third; });

    // The fixture's listener runs, then the second one, which removes itself and the third before
    // the third's turn. The listener it adds waits, so two remain: the fixture's and the new one.
    monitor.simulateLowMemory();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 0);
    EXPECT_EQ(monitor.listenerCount(), 2u);

    monitor.simulateLowMemory();
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1);
}

TEST(LowMemoryThresholdTest, LowIsATwentiethOrAQuarterGibibyteWhicheverIsLower)
{
    // A twentieth of 24 GiB is about 1.2 GiB, so the limit is 256 MiB there. A twentieth of 2 GiB
    // is 102.4 MiB, which lies between 100 and 110.
    const uint64_t mib = 1024ULL * 1024;
    EXPECT_TRUE(LowMemoryMonitor::isLow({24 * kGiB, 255 * mib}));
    EXPECT_FALSE(LowMemoryMonitor::isLow({24 * kGiB, 257 * mib}));
    EXPECT_TRUE(LowMemoryMonitor::isLow({2 * kGiB, 100 * mib}));
    EXPECT_FALSE(LowMemoryMonitor::isLow({2 * kGiB, 110 * mib}));
    EXPECT_FALSE(LowMemoryMonitor::isLow({0, 0})); // unknown memory is not low
}

} // namespace
