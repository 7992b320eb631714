#include "game/foundation/BoostInfo.h"

#include "engine/core/DeviceClock.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

std::string part(int64_t count, const char* unitKey)
{
    return std::to_string(count) + ScriptTexts::Localize(unitKey);
}

std::string twoParts(int64_t first, const char* firstKey, int64_t second, const char* secondKey)
{
    return part(first, firstKey) + " " + part(second, secondKey);
}

double longerVideoFactor()
{
    const ISkillTreeManager& skills = Service<ISkillTreeManager>::get();
    return skills.getSkillFactor(SkillItemType::LongerVideoBonusTime__15__49_50).getValue() *
           skills.getSkillFactor(SkillItemType::LongerVideoBonusTime__10__43_50).getValue();
}
} // namespace

void BoostInfo::addBoostDurationAndStartBoost(float seconds)
{
    if (!isRunning())
    {
        startTimeTicksOfFirstBoost = engine::DeviceClock::now();
        _timeEnded = false;
    }
    durationInSeconds += seconds;
    totalBoostTimeInSeconds += seconds;
}

float BoostInfo::getRemainingBoostTimeInSeconds()
{
    if (!isRunning())
        return 0.f;
    const double elapsed = engine::DeviceClock::secondsBetween(startTimeTicksOfFirstBoost, engine::DeviceClock::now());
    if (elapsed > totalBoostTimeInSeconds || elapsed < 0.0)
    {
        startTimeTicksOfFirstBoost = 0;
        totalBoostTimeInSeconds = 0.f;
        _timeEnded = true;
        return 0.f;
    }
    const double remaining = totalBoostTimeInSeconds - elapsed;
    return static_cast<float>(remaining > 0.0 ? remaining * longerVideoFactor() : remaining);
}

std::string BoostInfo::TimeSpanToString(float seconds)
{
    const int64_t total = static_cast<int64_t>(std::floor(std::max(0.f, seconds)));
    const int64_t days = total / kSecondsPerDay;
    const int64_t hours = total % kSecondsPerDay / kSecondsPerHour;
    const int64_t minutes = total % kSecondsPerHour / kSecondsPerMinute;
    const int64_t secs = total % kSecondsPerMinute;
    if (days > 0)
        return twoParts(days, "DaysShortcut", hours, "HoursShortcut");
    if (hours > 0)
        return twoParts(hours, "HoursShortcut", minutes, "MinutesShortcut");
    if (minutes > 0)
        return twoParts(minutes, "MinutesShortcut", secs, "SecondsShortcut");
    return part(secs, "SecondsShortcut");
}

std::string BoostInfo::ToString()
{
    const float remaining = getRemainingBoostTimeInSeconds();
    return remaining > 0.f ? TimeSpanToString(remaining) : std::string();
}
