/*
 * Keeps the time of a boost and turns what remains into text. The device clock measures how long a
 * boost has run, while the engine's real time limits how far that count may move between two
 * readings in the same run. elapsedSeconds updates the count, reanchor moves the start time to
 * match it, and getRemainingBoostTimeInSeconds calls them in that order before it decides whether
 * the boost has ended.
 */
#include "game/foundation/BoostInfo.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/Time.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
constexpr int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
constexpr int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;

/// The first part as a plain number, later ones after ":" with at least two digits; then the unit.
void appendPart(std::string& text, int64_t count, const char* unitKey)
{
    char digits[32];
    // An empty text marks the first part: 5 minutes and 7 seconds give "5" and its unit, then
    // ":07" and its unit.
    std::snprintf(digits, sizeof digits, text.empty() ? "%lld" : ":%02lld", static_cast<long long>(count));
    text += digits;
    text += ScriptTexts::Localize(unitKey);
}

double longerVideoFactor()
{
    const ISkillTreeManager& skills = Service<ISkillTreeManager>::get();
    return skills.getSkillFactor(SkillItemType::LongerVideoBonusTime__15__49_50).getValue() *
           skills.getSkillFactor(SkillItemType::LongerVideoBonusTime__10__43_50).getValue();
}
} // namespace

BoostInfo BoostInfo::queuedCopyOf(const BoostInfo& other)
{
    // Name, factor and duration come from the other boost; its start time and elapsed count are
    // not passed on.
    return BoostInfo(other.name, 1, other.factor, other.durationInSeconds);
}

void BoostInfo::reset(bool timeEnded)
{
    startTimeTicksOfFirstBoost = 0;
    _counted = 0.0;
    // A negative value means that no reading exists, which elapsedSeconds tests for.
    _readAtRealtime = -1.0;
    totalBoostTimeInSeconds = 0.f;
    _timeEnded = timeEnded;
}

void BoostInfo::addBoostDurationAndStartBoost(float seconds)
{
    // A running clock is left alone, so the new seconds extend the current boost: 30 seconds with
    // 20 elapsed, plus 30, leaves 40.
    startClock();
    durationInSeconds += seconds;
    totalBoostTimeInSeconds += seconds;
}

void BoostInfo::startBoostInList()
{
    startClock();
    totalBoostTimeInSeconds = durationInSeconds;
}

void BoostInfo::startClock()
{
    if (isRunning())
        return;
    startTimeTicksOfFirstBoost = engine::DeviceClock::now();
    _counted = 0.0;
    _readAtRealtime = engine::Time::realtimeSinceStartup();
    _readAtResumes = engine::Time::resumeCount();
}

double BoostInfo::elapsedSeconds() const
{
    const double sinceStart =
        engine::DeviceClock::secondsBetween(startTimeTicksOfFirstBoost, engine::DeviceClock::now());
    const double realtime = engine::Time::realtimeSinceStartup();
    const int64_t resumes = engine::Time::resumeCount();
    // A new engine counts its real time from 0 again: a new run of the game.
    if (_readAtRealtime < 0.0 || realtime < _readAtRealtime || resumes != _readAtResumes)
        _counted = std::max(sinceStart, _counted);
    else
        _counted = std::clamp(sinceStart, _counted, _counted + (realtime - _readAtRealtime));
    _readAtRealtime = realtime;
    _readAtResumes = resumes;
    return _counted;
}

void BoostInfo::reanchor()
{
    // Uses _counted, so elapsedSeconds must run first. Without the new start time, a clock step
    // held back now would be counted in full after the next resume.
    const int64_t counted = engine::DeviceClock::now() - engine::DeviceClock::ticksFromSeconds(_counted);
    // A tick's rounding is no step of the clock.
    if (std::llabs(counted - startTimeTicksOfFirstBoost) > TicksPerMillisecond)
        startTimeTicksOfFirstBoost = counted;
}

float BoostInfo::getRemainingBoostTimeInSeconds()
{
    if (!isRunning())
        return 0.f;
    const float elapsed = static_cast<float>(elapsedSeconds());
    reanchor();
    // The end is judged on unscaled time, and the skill factor applies only to the returned
    // number: 60 seconds with 20 elapsed and a factor of 1.5 return 60.
    if (elapsed > totalBoostTimeInSeconds)
    {
        reset(true);
        return 0.f;
    }
    const float remaining = totalBoostTimeInSeconds - elapsed;
    if (remaining <= 0.f)
        return remaining;
    return remaining * static_cast<float>(longerVideoFactor());
}

bool BoostInfo::timeEnded() const
{
    if (_timeEnded)
        return true;
    if (!isRunning())
        return false;
    // Only reports the end; the reset is left to getRemainingBoostTimeInSeconds.
    return static_cast<float>(elapsedSeconds()) > totalBoostTimeInSeconds;
}

std::string BoostInfo::TimeSpanToString(float seconds)
{
    // A negative duration (never asked for by the game) reads as none.
    const int64_t total = seconds > 0.f ? std::llround(static_cast<double>(seconds) * kMillisecondsPerSecond) : 0;
    const int64_t days = total / kMillisecondsPerDay;
    const int64_t hours = total % kMillisecondsPerDay / kMillisecondsPerHour;
    const int64_t minutes = total % kMillisecondsPerHour / kMillisecondsPerMinute;
    const int64_t secs = total % kMillisecondsPerMinute / kMillisecondsPerSecond;
    std::string text;
    if (days >= 1)
        appendPart(text, days, "DaysShortcut");
    if (hours >= 1)
        appendPart(text, hours, "HoursShortcut");
    // The text stops at the unit after the largest one: 90061 seconds show 1 day and 01 hour, 3725
    // show 1 hour and 02 minutes. A unit of zero is left out, so a day and five minutes show the
    // day alone.
    if (days != 0)
        return text;
    if (minutes >= 1)
        appendPart(text, minutes, "MinutesShortcut");
    if (hours != 0)
        return text;
    // The empty check makes 0.4 seconds read as 0 seconds instead of nothing.
    if (secs >= 1 || text.empty())
        appendPart(text, secs, "SecondsShortcut");
    return text;
}

std::string BoostInfo::ToString()
{
    // Asking for the text can itself reset a boost whose time is over; the text is then empty.
    const float remaining = getRemainingBoostTimeInSeconds();
    return remaining > 0.f ? TimeSpanToString(remaining) : std::string();
}
