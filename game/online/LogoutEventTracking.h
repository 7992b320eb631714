#pragma once
// The Logout stream: its name and the record's JSON body, members in the stream's key order.
#include <string>

/// The Logout record: the session's length, each city's change of idle cash per second since its
/// baseline, the device's memory and the mean frame rate.
struct LogoutDataForm
{
    std::string userId, sessionId, deviceId;
    double totalSessionTime = 0.0;
    double idleCashProgressNewYork = 0.0;
    double idleCashProgressChicago = 0.0;
    double idleCashProgressHollywood = 0.0;
    int systemMemorySize = 0;
    int graphicsMemorySize = 0;
    float averageFPS = 0.f;

    /// Takes the mean frame rate, which resets the session's frame-rate counters.
    static LogoutDataForm create(double newYork, double chicago, double hollywood);
};

class LogoutEventTracking
{
public:
    static constexpr const char* dataStreamName = "LogoutEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createLogoutJSONString(const LogoutDataForm& record);
};
