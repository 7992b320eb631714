/*
 * Collects a snapshot of the device and screen and turns it into the JSON body of the Device
 * stream. The ids come from the shared tracking session, so its credentials must be set before
 * create runs; the rest is read from the platform at that moment. The second step works on the
 * record alone and reads no global state.
 */
#include "game/online/DeviceEventTracking.h"

#include "engine/render/Screen.h"
#include "game/online/EventTrackingSession.h"
#include "game/online/TrackingBody.h"
#include "platform/device/DeviceInfo.h"

DeviceDataForm DeviceDataForm::create()
{
    const EventTrackingSession& session = EventTrackingSession::get();
    DeviceDataForm record;
    record.deviceId = session.getDeviceId();
    record.userId = session.userId;
    record.deviceName = platform::DeviceInfo::deviceName();
    record.deviceModel = platform::DeviceInfo::deviceModel();
    record.deviceType = platform::DeviceInfo::deviceType();
    record.maxTextureSize = platform::DeviceInfo::maxTextureSize();
    record.screenWidth = engine::Screen::width();
    record.screenHeight = engine::Screen::height();
    return record;
}

std::string DeviceEventTracking::createDEviceJSONString(const DeviceDataForm& record)
{
    // The chain fixes the key order, with userId before deviceId, whatever the order of the
    // struct's members.
    return TrackingBody()
        .text("userId", record.userId)
        .text("deviceId", record.deviceId)
        .text("deviceName", record.deviceName)
        .text("deviceModel", record.deviceModel)
        .text("deviceType", record.deviceType)
        .whole("maxTextureSize", record.maxTextureSize)
        .whole("screenWidth", record.screenWidth)
        .whole("screenHeight", record.screenHeight)
        .str();
}
