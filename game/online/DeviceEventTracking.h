#pragma once
// The Device stream: its name and the record's JSON body, members in the stream's key order.
#include <string>

/// The Device record: the device's names, kind, largest texture and screen size.
struct DeviceDataForm
{
    std::string deviceId, userId, deviceName, deviceModel, deviceType;
    int maxTextureSize = 0;
    int screenWidth = 0;
    int screenHeight = 0;

    static DeviceDataForm create();
};

class DeviceEventTracking
{
public:
    static constexpr const char* dataStreamName = "DeviceEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createDEviceJSONString(const DeviceDataForm& record);
};
