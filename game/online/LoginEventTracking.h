#pragma once
// The Login stream: its name and the record's JSON body, members in the stream's key order.
#include <cstdint>
#include <string>

/// The Login record of a session start.
struct LoginDataForm
{
    std::string userId, sessionId, country, platform;
    int64_t timestamp = 0;
    int totalSessions = 0;
    std::string operatingSystem, appVersion, deviceName;

    static LoginDataForm create();
};

class LoginEventTracking
{
public:
    static constexpr const char* dataStreamName = "LoginEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createLoginJSONString(const LoginDataForm& record);
};
