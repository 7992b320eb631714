/*
 * Checks the event log that attribution keeps as a file with one JSON object per line. Tests call
 * the tracker, then read the file back through the fixture and compare records, with a hand-driven
 * clock making the times exact. The same file serves as memory for revenue transactions, so
 * restarts and a replaced file are tested as well.
 */
#include "platform/sdk/Attribution.h"
#include "SdkFixture.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace platform::testing
{
namespace
{
using ::testing::SizeIs;
using Result = Attribution::TrackResult;

class AttributionTest : public SdkFixture
{
protected:
    // A line that is not valid JSON makes parse() throw, which fails the test that asked for the
    // records.
    std::vector<nlohmann::json> records() const
    {
        std::vector<nlohmann::json> out;
        for (const std::string& line : fileLines(Attribution::kFileName))
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(AttributionTest, EventsAndRevenueAreOneJsonLineEach)
{
    Attribution& a = Attribution::instance();
    EXPECT_EQ(a.trackEvent("fl0or1"), Result::Tracked);
    clock().advance(10);
    EXPECT_EQ(a.trackRevenue("purch1", 4.99, "EUR", "TX-1"), Result::Tracked);

    const std::vector<nlohmann::json> r = records();
    ASSERT_THAT(r, SizeIs(2));
    // Comparing the whole object also rules out extra fields. The clock has moved 10 s since, and
    // at 10,000,000 ticks a second the event lies 100,000,000 ticks back.
    EXPECT_EQ(r[0], (nlohmann::json{{"token", "fl0or1"}, {"time", clock().utcNowTicks() - 10 * 10'000'000LL}}));
    EXPECT_EQ(r[1]["token"], "purch1");
    EXPECT_DOUBLE_EQ(r[1]["revenue"].get<double>(), 4.99);
    EXPECT_EQ(r[1]["currency"], "EUR");
    EXPECT_EQ(r[1]["transactionId"], "TX-1");
    EXPECT_EQ(r[1]["time"], clock().utcNowTicks());
}

TEST_F(AttributionTest, ARevenueTransactionIsCountedOnceAlsoAfterARestart)
{
    EXPECT_EQ(Attribution::instance().trackRevenue("purch1", 0.99, "EUR", "TX-7"), Result::Tracked);
    EXPECT_EQ(Attribution::instance().trackRevenue("purch1", 0.99, "EUR", "TX-7"), Result::Duplicate);
    // From here on the duplicate can be recognised only from what was stored.
    restart();
    EXPECT_EQ(Attribution::instance().trackRevenue("purch1", 0.99, "EUR", "TX-7"), Result::Duplicate);
    EXPECT_EQ(Attribution::instance().trackRevenue("purch1", 0.99, "EUR", "TX-8"), Result::Tracked);
    // Four calls leave two lines, one for each transaction id; duplicates are not written.
    EXPECT_THAT(records(), SizeIs(2));
}

TEST_F(AttributionTest, ALinkInPlaceOfTheFileIsNeitherReadNorAppendedThroughAndItsFailureSaidOnce)
{
    testsupport::ScratchFolder outside;
    // Holds the very transaction tracked below, so reading through the link would give Duplicate
    // instead of Tracked.
    const std::string victim = "{\"token\":\"purch1\",\"transactionId\":\"TX-9\"}\n";
    const std::filesystem::path target = outside.write("victim.jsonl", victim);
    std::filesystem::create_symlink(target, dataDir() / Attribution::kFileName);
    // Capturing begins before the restart, so an error logged while loading would count as well.
    testsupport::LogCapture log;
    restart();
    EXPECT_EQ(Attribution::instance().trackRevenue("purch1", 0.99, "EUR", "TX-9"), Result::Tracked)
        << "the transaction behind the link was not read";
    // The result stays Tracked although the line cannot be written; the failure shows only in the
    // log, once for both calls.
    EXPECT_EQ(Attribution::instance().trackEvent("fl0or1"), Result::Tracked);
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), victim) << "nothing was appended through the link";
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u) << "one line while appending keeps failing";
}

TEST_F(AttributionTest, RefusesEventsWithoutTokenOrWithBrokenRevenue)
{
    Attribution& a = Attribution::instance();
    // Each call breaks one thing only: an empty token, an empty currency, a negative amount. None
    // may leave a line in the file.
    EXPECT_EQ(a.trackEvent(""), Result::Invalid);
    EXPECT_EQ(a.trackRevenue("purch1", 0.99, ""), Result::Invalid);
    EXPECT_EQ(a.trackRevenue("purch1", -1.0, "EUR"), Result::Invalid);
    EXPECT_THAT(records(), SizeIs(0));
}

TEST_F(AttributionTest, InstallAttributionIsWhatTheServiceReports)
{
    EXPECT_FALSE(Attribution::instance().attribution().has_value()) << "an organic install has none";
    InstallAttribution campaign;
    campaign.trackerName = "Network::Campaign";
    campaign.network = "Network";
    Attribution::instance().scriptAttribution(campaign);
    ASSERT_TRUE(Attribution::instance().attribution().has_value());
    EXPECT_EQ(Attribution::instance().attribution()->network, "Network");
    // A cost that was not reported stays absent rather than turning into zero.
    EXPECT_FALSE(Attribution::instance().attribution()->costAmount.has_value());
}

} // namespace
} // namespace platform::testing
