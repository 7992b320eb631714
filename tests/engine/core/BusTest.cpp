/*
 * Checks the bus that the code shares through Bus::instance(): broadcasts by name, with or without
 * a typed payload, and what is logged when nobody listens or the type does not fit. The last test
 * changes the listeners while a dispatch is running.
 */
#include "engine/core/Bus.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

class BusTest : public testsupport::EngineFixture
{
protected:
    Bus& bus() { return Bus::instance(); }
};

TEST_F(BusTest, ABroadcastWithoutListenerIsAnErrorOnlyInTheDefaultMode)
{
    bus().broadcast<double>("CMCH", 5.0);
    EXPECT_TRUE(log.contains("CMCH", LogLevel::Error));
    log.clear();
    bus().broadcast("LSMAW", Bus::Mode::DontRequireListener);
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(BusTest, TypedPayloadsReachTheirListenersAndAWrongTypeIsReported)
{
    double got = 0;
    bus().subscribe<double>("CMCH", [&](const double& v) { got = v; });
    bus().broadcast<double>("CMCH", 12.5);
    EXPECT_EQ(got, 12.5);
    bus().broadcast<int>("CMCH", 3);
    // The int is not converted for the double listener, so got still holds 12.5.
    EXPECT_EQ(got, 12.5);
    EXPECT_TRUE(log.contains("another payload type", LogLevel::Error));
}

TEST_F(BusTest, DispatchIsReentrantAndSurvivesChangesToTheListeners)
{
    std::vector<std::string> got;
    // Declared before the first listener, which captures it by reference, and filled in once the
    // second one is subscribed.
    Bus::SubscriptionId second = 0;
    bus().subscribe<int>("NFUL",
                         [&](const int& floor)
                         {
                             got.push_back("first " + std::to_string(floor));
                             if (floor == -2)
                                 bus().broadcast<int>("NFUL", -3); // re-entrant
                             bus().unsubscribe(second);            // removed during the dispatch: not called any more
                             bus().subscribe("BIsC", [&] { got.push_back("late"); });
                         });
    second = bus().subscribe<int>("NFUL", [&](const int& floor) { got.push_back("second " + std::to_string(floor)); });
    // The inner broadcast of -3 finishes first and removes the second listener, so the outer one
    // no longer reaches it either.
    bus().broadcast<int>("NFUL", -2);
    EXPECT_EQ(got, (std::vector<std::string>{"first -2", "first -3"}));
    bus().broadcast("BIsC");
    EXPECT_EQ(got.back(), "late");
}
