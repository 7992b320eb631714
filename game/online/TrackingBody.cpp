/*
 * Builds the JSON of a tracking record by appending to one string. The adders turn their values
 * into JSON text and pass it to member(), which writes the separator and the key and returns the
 * object for chaining. str() closes the braces on a copy, so the builder itself stays open.
 */
#include "game/online/TrackingBody.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{
constexpr double kPlainLimit = 1e15;

// The type decides the digits: 0.1f gives 0.1, while the same value widened to double would give
// 0.10000000149011612.
template <class T> std::string shortest(T value)
{
    // Negative zero equals zero, so it is written as 0 and not as -0.
    if (!std::isfinite(value) || value == T(0))
        return "0";
    char buffer[64];
    const bool plain = std::fabs(value) < kPlainLimit;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    if (!plain)
        for (char& c : text)
            if (c == 'e')
                c = 'E';
    return text;
}
} // namespace

std::string TrackingBody::quoted(std::string_view value)
{
    // By default dump() throws on invalid UTF-8; the replace handler keeps one bad byte from
    // losing the record.
    return nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string TrackingBody::number(double value)
{
    return shortest(value);
}

std::string TrackingBody::number(float value)
{
    return shortest(value);
}

// The default rounding mode of nearbyint rounds a half to the even neighbour.
double TrackingBody::roundToCents(double value)
{
    if (!std::isfinite(value))
        return 0.0;
    if (std::fabs(value) >= kPlainLimit)
        return value; // no cents left to round in a double this large
    // 0.125 becomes 12.5, then 12, and gives 0.12; 0.375 becomes 37.5, then 38, and gives 0.38.
    return std::nearbyint(value * 100.0) / 100.0;
}

// Key and value are written unescaped, so the caller must pass text that is already valid there.
TrackingBody& TrackingBody::member(std::string_view key, std::string_view value)
{
    if (!_first)
        _text += ',';
    _first = false;
    _text += '"';
    _text += key;
    _text += "\":";
    _text += value;
    return *this;
}

TrackingBody& TrackingBody::text(std::string_view key, std::string_view value)
{
    return member(key, quoted(value));
}

TrackingBody& TrackingBody::whole(std::string_view key, int64_t value)
{
    return member(key, std::to_string(value));
}

TrackingBody& TrackingBody::seconds(std::string_view key, double value)
{
    if (!std::isfinite(value))
        return whole(key, 0);
    // The clamp keeps the cast within int64_t, since converting a larger double is undefined. 59.9
    // gives 59 and -1.7 gives -1.
    return whole(key, static_cast<int64_t>(std::trunc(std::clamp(value, -9.2e18, 9.2e18))));
}

TrackingBody& TrackingBody::truth(std::string_view key, bool value)
{
    return member(key, value ? "true" : "false");
}

TrackingBody& TrackingBody::number(std::string_view key, double value)
{
    return member(key, number(value));
}

TrackingBody& TrackingBody::number(std::string_view key, float value)
{
    return member(key, number(value));
}

TrackingBody& TrackingBody::rounded(std::string_view key, double value)
{
    return member(key, number(roundToCents(value)));
}

TrackingBody& TrackingBody::twoDecimals(std::string_view key, double value)
{
    const double cents = roundToCents(value);
    // -0.001 rounds to negative zero, which this turns into 0.00. Very large values go to
    // number(), as their fixed form could outgrow the buffer.
    if (cents == 0.0 || std::fabs(cents) >= kPlainLimit)
        return member(key, cents == 0.0 ? "0.00" : number(cents));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, cents, std::chars_format::fixed, 2);
    return member(key, std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

TrackingBody& TrackingBody::session(const TrackedSessionValues& s, int members, std::string_view totalKey)
{
    text("userId", s.userId).text("sessionId", s.sessionId);
    // The members are bits, so kWhere | kWhen writes both groups.
    if (members & kWhere)
        text("countryCode", s.countryCode).text("platform", s.platform);
    if (members & kWhen)
        whole("timestamp", s.timestamp);
    return seconds("timeInSession", s.timeInSession)
        .seconds(totalKey, s.totalTimePlaying)
        .whole("currentSession", s.currentSession);
}

TrackingBody& TrackingBody::raw(std::string_view key, std::string_view json)
{
    return member(key, json);
}
