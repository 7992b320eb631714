#pragma once
// The IP country lookup that gives the tracking session its country code, one per process. The
// answer is handled whatever scene is open; an answer of another shape changes nothing. The access
// key never reaches a log line.
#include <memory>
#include <optional>
#include <string>

namespace platform
{
class HttpRequest;
}

/// The lookup's answer; only countryCode is used further.
struct Location
{
    std::string ipAdress, ipType, continentCode, continentName, countryCode, countryName, regionCode, regionName, city,
        zip;
    double latitude = 0.0;
    double longitude = 0.0;
};

class LocationTracking
{
public:
    static constexpr const char* kLastRequestKey = "lastRequestAsString";
    /// The stored moment when none is stored yet.
    static constexpr const char* kNoRequestYet = "01.01.2000";
    static constexpr const char* kFailedValue = "123";

    static LocationTracking& getInstance();

    /// One GET of the lookup (none while one runs, or without a configured service).
    void startLocationRequest();
    bool locationRequestIsDone() const;
    void locationRequestState(bool done);
    bool requestRunning() const { return _request != nullptr; }
    const Location& lastLocation() const { return _lastLocation; }

    /// The answer's fields when it is a JSON object whose "country_code" is two letters.
    static std::optional<Location> createLocationObject(const std::string& answer);
    /// Due when a day has passed since the last lookup began (which then stores now as the last
    /// one), else when the country code is empty or "123".
    static bool isLocationRequestNeeded(const std::string& countryCode);
    /// A stored moment that does not convert counts as a day back.
    static bool isLocationRequestIsOneDayBack();
    /// Local time as "dd.MM.yyyy HH:mm:ss", and back; a date alone is midnight.
    static std::string formatLocalTime(int64_t ticks);
    static std::optional<int64_t> parseLocalTime(const std::string& text);

private:
    void answered(const platform::HttpRequest& request);

    std::shared_ptr<platform::HttpRequest> _request;
    Location _lastLocation;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
