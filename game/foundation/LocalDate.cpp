/*
 * Converts tick counts to day numbers and calendar dates and back. std::chrono counts its days
 * from 1970-01-01, so civilDate subtracts the day number of the Unix epoch and ticksOf adds it
 * again.
 */
#include "game/foundation/LocalDate.h"

#include "engine/core/DeviceClock.h"

#include <chrono>

namespace
{
std::chrono::year_month_day civilDate(int64_t ticks)
{
    const int64_t unixDays = LocalDate::dayNumber(ticks) - LocalDate::dayNumber(engine::DeviceClock::kUnixEpochTicks);
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{unixDays}}};
}
} // namespace

int64_t LocalDate::dayNumber(int64_t ticks)
{
    const int64_t days = ticks / kTicksPerDay;
    // Integer division cuts toward zero, so a point before day 0 with a remainder moves one day
    // down: -1 tick gives 0 - 1 = -1.
    return (ticks % kTicksPerDay < 0) ? days - 1 : days;
}

int LocalDate::daysBetween(int64_t fromTicks, int64_t toTicks)
{
    return static_cast<int>(dayNumber(toTicks) - dayNumber(fromTicks));
}

int LocalDate::MonthDifference(int64_t lTicks, int64_t rTicks)
{
    const std::chrono::year_month_day l = civilDate(lTicks);
    const std::chrono::year_month_day r = civilDate(rTicks);
    // The day of the month plays no part: January 2024 against December 2023 gives 12 + 1 - 12 =
    // 1.
    return (static_cast<int>(l.year()) - static_cast<int>(r.year())) * 12 + static_cast<int>(unsigned(l.month())) -
           static_cast<int>(unsigned(r.month()));
}

int64_t LocalDate::ticksOf(int year, int month, int day, int hour, int minute)
{
    const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month(static_cast<unsigned>(month)) /
                                     std::chrono::day(static_cast<unsigned>(day))};
    const int64_t days = date.time_since_epoch().count() + dayNumber(engine::DeviceClock::kUnixEpochTicks);
    const int64_t minutes = static_cast<int64_t>(hour) * 60 + minute;
    return days * kTicksPerDay + minutes * 60 * engine::DeviceClock::kTicksPerSecond;
}
