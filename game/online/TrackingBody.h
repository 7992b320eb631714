#pragma once
// The text form every event-tracking body shares: {"Data":{ then "key":value members in the order
// they are added, no white space, then }}. Numbers never depend on the locale.
#include "game/online/TrackedSessionValues.h"

#include <cstdint>
#include <string>
#include <string_view>

class TrackingBody
{
public:
    TrackingBody& text(std::string_view key, std::string_view value);
    TrackingBody& whole(std::string_view key, int64_t value);
    /// A time in seconds as whole seconds, cut toward zero.
    TrackingBody& seconds(std::string_view key, double value);
    TrackingBody& truth(std::string_view key, bool value);
    /// The shortest text that reads back as the value (see number()).
    TrackingBody& number(std::string_view key, double value);
    TrackingBody& number(std::string_view key, float value);
    /// Rounded to two decimals (a half to even), then as number().
    TrackingBody& rounded(std::string_view key, double value);
    /// Rounded to two decimals (a half to even) and written with exactly two: 0.99, 5.00.
    TrackingBody& twoDecimals(std::string_view key, double value);
    /// Which session members a stream carries besides the ids, play times and session number.
    enum SessionMembers : int
    {
        kIdsAndTimes = 0,
        /// countryCode and platform after sessionId.
        kWhere = 1,
        /// timestamp before the play times.
        kWhen = 2
    };
    /// userId, sessionId, [countryCode, platform], [timestamp], timeInSession, the total play time
    /// under `totalKey`, currentSession: the order most streams begin with.
    TrackingBody& session(const TrackedSessionValues& s, int members, std::string_view totalKey = "totalTimePlaying");
    /// A JSON text the caller has made (an array).
    TrackingBody& raw(std::string_view key, std::string_view json);

    /// The finished body.
    std::string str() const { return _text + "}}"; }

    /// A JSON string literal of the text: quote, backslash and control characters escaped, bytes
    /// that are no UTF-8 replaced.
    static std::string quoted(std::string_view value);
    /// Plain decimals below 1e15 ("1234.56", "0"), else an exponent ("1.5E+36"); NaN and infinities
    /// give 0, which keeps the body valid JSON.
    static std::string number(double value);
    static std::string number(float value);
    static double roundToCents(double value);

private:
    TrackingBody& member(std::string_view key, std::string_view value);

    std::string _text = "{\"Data\":{";
    bool _first = true;
};
