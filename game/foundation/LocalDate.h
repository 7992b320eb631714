#pragma once
// Calendar arithmetic on tick counts of the device's local clock (100 ns since 0001-01-01): the
// date part of a point in time is that point cut to midnight of its day, with no time zone.
#include <cstdint>

class LocalDate
{
public:
    static constexpr int64_t kTicksPerDay = 864'000'000'000;

    /// Whole days since 0001-01-01 of the point's date (earlier dates give smaller numbers).
    static int64_t dayNumber(int64_t ticks);
    /// The date of `toTicks` minus the date of `fromTicks`, in days (negative when `to` is earlier).
    static int daysBetween(int64_t fromTicks, int64_t toTicks);
    /// The point in time of a local date and time of day (proleptic Gregorian calendar).
    static int64_t ticksOf(int year, int month, int day, int hour = 0, int minute = 0);
    /// (month of l - month of r) + 12 x (year of l - year of r); a later `l` gives a positive result.
    static int MonthDifference(int64_t lTicks, int64_t rTicks);
};
