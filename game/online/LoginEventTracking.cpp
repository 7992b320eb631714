/*
 * Takes a snapshot of the tracking session for the Login record and turns such a record into JSON
 * text; the two steps share nothing but the record.
 */
#include "game/online/LoginEventTracking.h"

#include "game/online/EventTrackingSession.h"
#include "game/online/TrackingBody.h"

LoginDataForm LoginDataForm::create()
{
    const EventTrackingSession& session = EventTrackingSession::get();
    // The values are matched to the members of LoginDataForm by position, and neighbouring strings
    // would swap without a compile error, so a change to the order of the struct has to be made
    // here too.
    return {session.userId,
            session.sessionId,
            session.countryCode,
            EventTrackingSession::getPlatform(),
            EventTrackingSession::getUnixTimestamp(),
            session.currentSession,
            session.operatingSystem,
            session.appVersion,
            session.deviceName};
}

std::string LoginEventTracking::createLoginJSONString(const LoginDataForm& record)
{
    return TrackingBody()
        .text("userId", record.userId)
        .text("sessionId", record.sessionId)
        .text("country", record.country)
        .text("platform", record.platform)
        .whole("timestamp", record.timestamp)
        .whole("totalSessions", record.totalSessions)
        .text("operatingSystem", record.operatingSystem)
        .text("appVersion", record.appVersion)
        .text("deviceName", record.deviceName)
        .str();
}
