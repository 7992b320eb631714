#pragma once
// The CreateUser stream: its name and the record's JSON body, members in the stream's key order.
#include <cstdint>
#include <string>

/// The CreateUser record: the account, the device and the install's attribution as the plain
/// preferences of the attribution's names hold them (empty texts and 0 when absent).
struct UserDataForm
{
    std::string userId;
    int64_t timestamp = 0;
    std::string appVersion, operatingSystem, deviceName, countryCode, trackerName, network, campaign, adgroup, creative,
        username, clickable, adid, costType;
    float costAmount = 0.f;
    std::string costCurrency;

    /// Filled from the session and the preferences now.
    static UserDataForm create();
    static std::string getStringFromPlayerPrefIfExists(const std::string& name);
    static float getFloatFromPlayerPrefIfExists(const std::string& name);
};

class UserformEventTracking
{
public:
    static constexpr const char* dataStreamName = "CreateUserEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createUserJSONString(const UserDataForm& record);
};
