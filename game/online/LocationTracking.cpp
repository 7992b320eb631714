/*
 * Asks a web service for the country of the device's IP address and hands the answer to the
 * tracking session. startLocationRequest sends one GET whose callback ends in answered, which has
 * createLocationObject check the JSON and then sets the session's country code and done flag. The
 * running request and the last location live in this object, while the country code and the flag
 * are state of EventTrackingSession. Whether a lookup is due is decided apart from that, from a
 * moment kept in PlayerPrefs as local-time text, which formatLocalTime and parseLocalTime convert
 * to and from ticks since 0001-01-01.
 */
#include "game/online/LocationTracking.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/EventTrackingSession.h"
#include "platform/net/HttpClient.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>

namespace
{
constexpr int64_t kTicksPerSecond = engine::DeviceClock::kTicksPerSecond;

// A missing key, a JSON null and a value of another type all give an empty string, so one odd
// field does not throw or spoil the rest of the answer.
std::string textOf(const nlohmann::json& answer, const char* key)
{
    const auto found = answer.find(key);
    return found != answer.end() && found->is_string() ? found->get<std::string>() : std::string();
}

double numberOf(const nlohmann::json& answer, const char* key)
{
    const auto found = answer.find(key);
    return found != answer.end() && found->is_number() ? found->get<double>() : 0.0;
}

// Days since 0001-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms
// shifted to that epoch).
constexpr int64_t kDaysTo1970 = 719162;

// Years are counted from March, so a leap day falls at the end of its year and needs no special
// case; the result is 0 for 0001-01-01. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306
// and doe 135080, which gives 584388 + 135080 - 719468 + 719162 = 719162.
int64_t daysFromCivil(int64_t y, int m, int d)
{
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is shifted first to land in the 400-year
    // era below it.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + kDaysTo1970;
}

void civilFromDays(int64_t days, int64_t& y, int& m, int& d)
{
    // The way back for day 719162: z is 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10,
    // which is January; the year is then 369 + 1600 + 1 = 1970.
    const int64_t z = days - kDaysTo1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}
} // namespace

LocationTracking& LocationTracking::getInstance()
{
    return engine::processState<LocationTracking>();
}

// The flag is kept in the session, not here, so whoever resets or replaces the session's values
// also decides what this returns.
bool LocationTracking::locationRequestIsDone() const
{
    return EventTrackingSession::get().locationRequestDone;
}

void LocationTracking::locationRequestState(bool done)
{
    EventTrackingSession::get().locationRequestDone = done;
}

void LocationTracking::startLocationRequest()
{
    const platform::Settings& settings = platform::Settings::current();
    const std::string base = settings.getString(platform::SettingKey::kGeolocationUrl);
    if (base.empty() || _request)
        return;
    const std::string key = settings.getString(platform::SettingKey::kGeolocationAccessKey);
    // The answer reaches this process-wide lookup, never a scene. A request cancelled as the engine
    // ends touches nothing: the engine's state may be half gone then.
    std::weak_ptr<bool> alive = _alive;
    // "check" is appended directly, so the configured address has to bring its own closing slash.
    _request = platform::HttpClient::instance().get(base + "check?access_key=" + key,
                                                    [this, alive](const platform::HttpRequest& request)
                                                    {
                                                        // _alive holds the strong reference, so it expires
                                                        // together with this object; past that point the
                                                        // captured this must not be used.
                                                        if (alive.expired())
                                                            return;
                                                        // A cancelled lookup just frees the slot for the
                                                        // next one; going through answered would record it
                                                        // as a failure and overwrite the last location.
                                                        if (request.outcome() == platform::HttpOutcome::Cancelled)
                                                            _request.reset();
                                                        else
                                                            answered(request);
                                                    });
}

void LocationTracking::answered(const platform::HttpRequest& request)
{
    // Cleared before the outcome is looked at, so a failed or unreadable answer also leaves the
    // way open for another request.
    _request.reset();
    ZylLogger::Fine("Response code " + std::to_string(request.statusCode()));
    if (!request.succeeded())
    {
        // The address is put together again without its query, because the query carries the
        // access key.
        const std::string base = platform::Settings::current().getString(platform::SettingKey::kGeolocationUrl);
        ZylLogger::Error("Error requesting " + base + "check: " + request.error());
        // A failure marks just _lastLocation with "123" in each text; the session keeps the
        // country code and done flag it had.
        Location failed;
        for (std::string* text :
             {&failed.ipAdress, &failed.ipType, &failed.continentCode, &failed.continentName, &failed.countryCode,
              &failed.countryName, &failed.regionCode, &failed.regionName, &failed.city, &failed.zip})
            *text = kFailedValue;
        failed.latitude = failed.longitude = 123.0;
        _lastLocation = failed;
        return;
    }
    ZylLogger::Fine("Got response: " + request.text());
    const std::optional<Location> location = createLocationObject(request.text());
    if (!location)
    {
        ZylLogger::Warning("The location answer holds no country code; nothing is changed");
        return;
    }
    _lastLocation = *location;
    // The country code is set before the done flag, so code that sees the flag set here also finds
    // the new code.
    EventTrackingSession::get().countryCode = location->countryCode;
    locationRequestState(true);
    ZylLogger::Info("location has value = " + location->countryCode);
}

std::optional<Location> LocationTracking::createLocationObject(const std::string& answer)
{
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // leaves by the same exit as an array or a number.
    const nlohmann::json object = nlohmann::json::parse(answer, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    Location l;
    l.countryCode = textOf(object, "country_code");
    // The casts to unsigned char are needed because isalpha is undefined for negative char values,
    // which bytes outside ASCII can be. "de" passes and becomes "DE"; "DEU" and "1A" are refused.
    if (l.countryCode.size() != 2 || !std::isalpha(static_cast<unsigned char>(l.countryCode[0])) ||
        !std::isalpha(static_cast<unsigned char>(l.countryCode[1])))
        return std::nullopt;
    for (char& c : l.countryCode)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    l.ipAdress = textOf(object, "ip");
    l.ipType = textOf(object, "type");
    l.continentCode = textOf(object, "continent_code");
    l.continentName = textOf(object, "continent_name");
    l.countryName = textOf(object, "country_name");
    l.regionCode = textOf(object, "region_code");
    l.regionName = textOf(object, "region_name");
    l.city = textOf(object, "city");
    l.zip = textOf(object, "zip");
    l.latitude = numberOf(object, "latitude");
    l.longitude = numberOf(object, "longitude");
    return l;
}

bool LocationTracking::isLocationRequestNeeded(const std::string& countryCode)
{
    // The day test stands first on purpose: it stores the new moment as a side effect, and an
    // empty country code tested before it would skip that.
    return isLocationRequestIsOneDayBack() || countryCode.empty() || countryCode == kFailedValue;
}

bool LocationTracking::isLocationRequestIsOneDayBack()
{
    const std::string stored = engine::PlayerPrefs::GetString(kLastRequestKey, kNoRequestYet);
    const int64_t now = engine::DeviceClock::now();
    const std::optional<int64_t> last = parseLocalTime(stored);
    // Exactly 24 hours is not yet due, and a stored moment in the future, as after the clock was
    // set back, is not due until a day past it.
    if (last && *last + LocalDate::kTicksPerDay >= now)
        return false;
    // Asking is what moves the stored moment, so a second call right after a true one returns
    // false.
    engine::PlayerPrefs::SetString(kLastRequestKey, formatLocalTime(now));
    return true;
}

std::string LocationTracking::formatLocalTime(int64_t ticks)
{
    const int64_t days = ticks / LocalDate::kTicksPerDay;
    // The fraction of a second is dropped. Second 45296 of a day prints as 12:34:56.
    const int64_t second = (ticks % LocalDate::kTicksPerDay) / kTicksPerSecond;
    int64_t year = 0;
    int month = 0, day = 0;
    civilFromDays(days, year, month, day);
    char text[40];
    std::snprintf(text, sizeof text, "%02d.%02d.%04lld %02d:%02d:%02d", day, month, static_cast<long long>(year),
                  static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    return text;
}

std::optional<int64_t> LocationTracking::parseLocalTime(const std::string& text)
{
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    // The final %c catches trailing text: "01.01.2000 10:00:00x" reads seven fields and is
    // refused, as is a time cut short at four or five.
    const int read =
        std::sscanf(text.c_str(), "%2d.%2d.%4d %2d:%2d:%2d%c", &day, &month, &year, &hour, &minute, &second, &rest);
    if (read != 3 && read != 6)
        return std::nullopt;
    // With three fields the scan may have stopped at anything after the year, so the length must
    // be that of "01.01.2000".
    if (read == 3 && text.size() != 10)
        return std::nullopt;
    // %2d also accepts a sign, so "-1" can arrive as an hour and the lower bounds are needed.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 ||
        hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    int64_t y = 0;
    int m = 0, d = 0;
    // A day past the month's end rolls over in the conversion: 31.02.2023 comes back as 3 March,
    // and 3 differs from 31.
    const int64_t days = daysFromCivil(year, month, day);
    civilFromDays(days, y, m, d);
    if (d != day) // 31.02. and alike
        return std::nullopt;
    return days * LocalDate::kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond;
}
