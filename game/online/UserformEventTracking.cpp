/*
 * Builds the CreateUser record and turns it into a JSON body. UserDataForm::create takes a
 * snapshot from two sources: the tracking session for account and device, and PlayerPrefs for the
 * attribution. createUserJSONString reads nothing but the record it is given, so later changes of
 * session or preferences do not reach a record already made.
 */
#include "game/online/UserformEventTracking.h"

#include "engine/core/PlayerPrefs.h"
#include "game/online/EventTrackingSession.h"
#include "game/online/TrackingBody.h"

UserDataForm UserDataForm::create()
{
    const EventTrackingSession& session = EventTrackingSession::get();
    UserDataForm record;
    record.userId = session.userId;
    record.timestamp = EventTrackingSession::getUnixTimestamp();
    record.appVersion = session.appVersion;
    record.operatingSystem = session.operatingSystem;
    record.deviceName = session.deviceName;
    record.countryCode = session.countryCode;
    record.username = EventTrackingSession::getUsername();
    record.trackerName = getStringFromPlayerPrefIfExists("trackerName");
    record.network = getStringFromPlayerPrefIfExists("network");
    record.campaign = getStringFromPlayerPrefIfExists("campaign");
    record.adgroup = getStringFromPlayerPrefIfExists("adgroup");
    record.creative = getStringFromPlayerPrefIfExists("creative");
    // The preference is named "clickLabel", while the field and the JSON key are both "clickable".
    record.clickable = getStringFromPlayerPrefIfExists("clickLabel");
    record.adid = getStringFromPlayerPrefIfExists("adid");
    record.costType = getStringFromPlayerPrefIfExists("costType");
    // The one attribution value read as a float. A stored 0 and an absent key give the same 0 in
    // the record.
    record.costAmount = getFloatFromPlayerPrefIfExists("costAmount");
    record.costCurrency = getStringFromPlayerPrefIfExists("costCurrency");
    return record;
}

std::string UserDataForm::getStringFromPlayerPrefIfExists(const std::string& name)
{
    // HasKey is asked first, so the result for an absent key is fixed here and does not depend on
    // GetString's own default.
    return engine::PlayerPrefs::HasKey(name) ? engine::PlayerPrefs::GetString(name) : std::string();
}

float UserDataForm::getFloatFromPlayerPrefIfExists(const std::string& name)
{
    return engine::PlayerPrefs::HasKey(name) ? engine::PlayerPrefs::GetFloat(name) : 0.f;
}

std::string UserformEventTracking::createUserJSONString(const UserDataForm& record)
{
    // The order of these calls is the key order of the body, and it differs from the order in
    // which the struct declares its fields. The timestamp and the cost amount go through whole and
    // number instead of text.
    return TrackingBody()
        .text("userId", record.userId)
        .whole("timestamp", record.timestamp)
        .text("appVersion", record.appVersion)
        .text("operatingSystem", record.operatingSystem)
        .text("deviceName", record.deviceName)
        .text("countryCode", record.countryCode)
        .text("username", record.username)
        .text("trackerName", record.trackerName)
        .text("network", record.network)
        .text("campaign", record.campaign)
        .text("adgroup", record.adgroup)
        .text("creative", record.creative)
        .text("clickable", record.clickable)
        .text("adid", record.adid)
        .text("costType", record.costType)
        .number("costAmount", record.costAmount)
        .text("costCurrency", record.costCurrency)
        .str();
}
