// When the country lookup is due, and the local time text it keeps under "lastRequestAsString".
#include "engine/core/DeviceClock.h"
#include "engine/core/PlayerPrefs.h"
#include "game/online/LocationTracking.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{
// Shifts Unix seconds to the clock's own epoch and unit: 0 gives kUnixEpochTicks, 1 gives one
// kTicksPerSecond more.
int64_t ticksOf(int64_t unixSeconds)
{
    return engine::DeviceClock::kUnixEpochTicks + unixSeconds * engine::DeviceClock::kTicksPerSecond;
}

class LocationLookupTest : public testsupport::EngineFixture
{
protected:
    std::string stored() const { return engine::PlayerPrefs::GetString(LocationTracking::kLastRequestKey); }
};

TEST_F(LocationLookupTest, ALookupIsDueADayAfterTheLastOneAndWhileTheCountryIsUnknown)
{
    // "DE" is a known country, so only the elapsed time can make this lookup due. The call also
    // stores the current time.
    EXPECT_TRUE(LocationTracking::isLocationRequestNeeded("DE")) << "none stored counts as 01.01.2000";
    EXPECT_EQ(stored(), "15.01.2027 08:00:00");
    clock->advance(3600.0);
    EXPECT_FALSE(LocationTracking::isLocationRequestNeeded("DE")) << "an hour later";
    EXPECT_TRUE(LocationTracking::isLocationRequestNeeded("")) << "the country is still unknown";
    EXPECT_TRUE(LocationTracking::isLocationRequestNeeded("123")) << "the last lookup failed";
    // The two due answers above left the stored time alone, so the day still counts from 08:00:00.
    EXPECT_EQ(stored(), "15.01.2027 08:00:00") << "rewritten only when a day has passed";
    // Together with the first hour this makes 86401 seconds, one more than a day, hence 08:00:01
    // below.
    clock->advance(23 * 3600.0 + 1.0);
    EXPECT_TRUE(LocationTracking::isLocationRequestNeeded("DE")) << "the day after";
    EXPECT_EQ(stored(), "16.01.2027 08:00:01");
    // Year first is not the stored format, so the text counts as no time at all and is replaced by
    // the clock's present time.
    engine::PlayerPrefs::SetString(LocationTracking::kLastRequestKey, "2027-01-16 08:00");
    EXPECT_TRUE(LocationTracking::isLocationRequestNeeded("DE")) << "a text that does not convert is due";
    EXPECT_EQ(stored(), "16.01.2027 08:00:01");
}

TEST(LocalTimeText, IsDayMonthYearHoursMinutesSecondsAndReadsBack)
{
    // Each pair is checked in both directions. The texts equal UTC, so local time has no offset
    // here; the last one is a leap day's final second.
    const struct
    {
        int64_t unixSeconds;
        const char* text;
    } cases[] = {
        {1800018309, "15.01.2027 13:05:09"}, {946684800, "01.01.2000 00:00:00"}, {1709251199, "29.02.2024 23:59:59"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(LocationTracking::formatLocalTime(ticksOf(c.unixSeconds)), c.text);
        EXPECT_EQ(LocationTracking::parseLocalTime(c.text), ticksOf(c.unixSeconds)) << c.text;
    }
    EXPECT_EQ(LocationTracking::parseLocalTime("01.01.2000"), ticksOf(946684800)) << "a date alone is midnight";
    // Impossible days, months and hours, another field order, trailing characters and single
    // digits are refused rather than adjusted.
    for (const char* bad : {"", "31.02.2026 00:00:00", "01.13.2026 00:00:00", "01.01.2026 24:00:00", "2027-01-16",
                            "01.01.2000 00:00:00x", "1.1.2000"})
        EXPECT_FALSE(LocationTracking::parseLocalTime(bad).has_value()) << bad;
}
} // namespace
