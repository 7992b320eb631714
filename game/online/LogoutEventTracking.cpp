/*
 * Collects the Logout record from the tracking session, the device and the caller's city values,
 * then writes it as JSON in a separate step. Writing reads just the record, so it can be repeated,
 * while collecting changes the session.
 */
#include "game/online/LogoutEventTracking.h"

#include "game/online/EventTrackingSession.h"
#include "game/online/TrackingBody.h"
#include "platform/device/DeviceInfo.h"

LogoutDataForm LogoutDataForm::create(double newYork, double chicago, double hollywood)
{
    EventTrackingSession& session = EventTrackingSession::get();
    LogoutDataForm record;
    record.userId = session.userId;
    record.sessionId = session.sessionId;
    record.deviceId = session.getDeviceId();
    record.totalSessionTime = session.timePlayingSinceNewSession;
    record.idleCashProgressNewYork = newYork;
    record.idleCashProgressChicago = chicago;
    record.idleCashProgressHollywood = hollywood;
    record.systemMemorySize = platform::DeviceInfo::systemMemoryMegabytes();
    record.graphicsMemorySize = platform::DeviceInfo::graphicsMemoryMegabytes();
    // The reading starts a new measurement, so a second record made right after this one would
    // average just the frames in between. Make one record for each logout and pass it on.
    record.averageFPS = session.calculateAverageFPS();
    return record;
}

std::string LogoutEventTracking::createLogoutJSONString(const LogoutDataForm& record)
{
    // Each value's writer fixes its form in the body, so a member moved to another writer changes
    // what the stream receives.
    return TrackingBody()
        .text("userId", record.userId)
        .text("sessionId", record.sessionId)
        .text("deviceId", record.deviceId)
        .seconds("totalSessionTime", record.totalSessionTime)
        .rounded("idleCashProgressNewYork", record.idleCashProgressNewYork)
        .rounded("idleCashProgressChicago", record.idleCashProgressChicago)
        .rounded("idleCashProgressHollywood", record.idleCashProgressHollywood)
        .whole("systemMemorySize", record.systemMemorySize)
        .whole("graphicsMemorySize", record.graphicsMemorySize)
        .rounded("averageFPS", record.averageFPS)
        .str();
}
