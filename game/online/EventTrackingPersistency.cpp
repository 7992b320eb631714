/*
 * Moves the tracking figures between EventTrackingSession and a SaveEventTrackingData record,
 * which SaveLoadManager writes and reads. Both directions run through exchange(), so a member
 * added there is saved and loaded alike. Loading validates the record before it reaches the
 * session, then marks a new session as due; saving copies the session as it stands and adds the
 * pause flag.
 */
#include "game/online/EventTrackingPersistency.h"

#include "engine/core/ProcessState.h"
#include "game/foundation/RecordValidator.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/EventTrackingSession.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace
{
// Longer than any country code the lookup gives: a longer text is no code.
constexpr size_t kLongestCountryCode = 8;
constexpr const char* kRecordName = "EventTracking";

// Floors are held as zero or negative numbers, from -1073741824 to 0. The lower bound is half of
// INT32_MIN, so negating a floor or stepping further down from it still fits an int.
void floor(RecordValidator& check, const char* member, int32_t& value)
{
    check.range(member, value, INT32_MIN / 2, 0);
}
} // namespace

EventTrackingPersistency& EventTrackingPersistency::getInstance()
{
    return engine::processState<EventTrackingPersistency>();
}

// One list for both directions: the file's member and the session's value it holds.
void EventTrackingPersistency::exchange(SaveEventTrackingData& d, bool intoSession)
{
    EventTrackingSession& s = EventTrackingSession::get();
    // The parameters are deduced separately, so one lambda serves integers, floats, flags and
    // text, even where the two sides differ in type. Both are references because either one may be
    // the target.
    const auto pair = [intoSession](auto& file, auto& session)
    {
        if (intoSession)
            session = file;
        else
            file = session;
    };
    // The session id, userId and secret are not in this list, so a loaded session has its figures
    // but no id of its own.
    pair(d.currentSession, s.currentSession);
    pair(d.totalSecondsPlaying, s.totalSecondsPlaying);
    pair(d.timePlayingSinceNewSession, s.timePlayingSinceNewSession);
    pair(d.countryCode, s.countryCode);
    pair(d.locationRequestIsDone, s.locationRequestDone);
    pair(d.userHasBeenCreatedAndSaved, s.userHasBeenCreatedAndSaved);
    pair(d.lastTrackedFloorNewYork, s.lastTrackedFloorNewYork);
    pair(d.lastTrackedFloorChicago, s.lastTrackedFloorChicago);
    pair(d.lastTrackedFloorHollywood, s.lastTrackedFloorHollywood);
    pair(d.timesFPSCounted, s.timesFPSCounted);
    pair(d.sumOfAllFPSCounted, s.sumOfAllFPSCounted);
    pair(d.idleCashNewYork, s.idleCashNewYork);
    pair(d.idleCashChicago, s.idleCashChicago);
    pair(d.idleCashHollywood, s.idleCashHollywood);
}

SaveEventTrackingData EventTrackingPersistency::fromSession(bool pausingOrQuittingTheGame)
{
    SaveEventTrackingData data;
    exchange(data, false);
    // Set by hand, since the session has no matching value for exchange() to copy.
    data.gameHasBeenPausedOrQuitted = pausingOrQuittingTheGame;
    return data;
}

void EventTrackingPersistency::saveSessionToJSON(SaveLoadManager& saves, bool pausingOrQuittingTheGame)
{
    saves.SaveToJSon(SaveLoadManager::FileType::EventTracking, fromSession(pausingOrQuittingTheGame));
}

bool EventTrackingPersistency::loadSessionFromJSON(SaveLoadManager& saves)
{
    // A missing file is an ordinary first start and is not logged. On either false return the
    // session keeps the values it had.
    if (!saves.JsonOrEncryptedFileExists(SaveLoadManager::FileType::EventTracking))
        return false;
    SaveFileRecord<SaveEventTrackingData> read =
        saves.LoadFromJSon<SaveEventTrackingData>(SaveLoadManager::FileType::EventTracking);
    if (!read.loaded())
    {
        ZylLogger::Error("EventTracking: the session file does not read (" + read.error +
                         "); the tracking session starts afresh");
        return false;
    }
    // Has to come before exchange(), or values out of range would get into the live session.
    validate(read.record);
    exchange(read.record, true);
    // Read once per run, at its start: a new session is due whatever the file says (one written at
    // a scene change before a kill would otherwise continue a session whose id is gone).
    EventTrackingSession::get().initializationNeeded = true;
    return true;
}

void EventTrackingPersistency::validate(SaveEventTrackingData& d)
{
    RecordValidator check(kRecordName);
    // The upper bound stops one short of INT32_MAX, so the session number can still be raised by
    // one without overflow.
    check.range("currentSession", d.currentSession, 0, INT32_MAX - 1);
    check.amount("totalSecondsPlaying", d.totalSecondsPlaying);
    check.amount("timePlayingSinceNewSession", d.timePlayingSinceNewSession);
    // Digits pass as well as letters, and so does an empty code. The lambda takes unsigned char
    // because isalnum() is undefined for negative values, which bytes above 0x7f can be as plain
    // char. "DE" is kept, "D-E" is cleared.
    const bool letters =
        std::all_of(d.countryCode.begin(), d.countryCode.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    if (d.countryCode.size() > kLongestCountryCode || !letters)
    {
        check.changed("countryCode", "no country code", "empty");
        d.countryCode.clear();
    }
    floor(check, "lastTrackedFloorNewYork", d.lastTrackedFloorNewYork);
    floor(check, "lastTrackedFloorChicago", d.lastTrackedFloorChicago);
    floor(check, "lastTrackedFloorHollywood", d.lastTrackedFloorHollywood);
    check.amount("timesFPSCounted", d.timesFPSCounted);
    check.amount("sumOfAllFPSCounted", d.sumOfAllFPSCounted);
    check.money("idleCashNewYork", d.idleCashNewYork);
    check.money("idleCashChicago", d.idleCashChicago);
    check.money("idleCashHollywood", d.idleCashHollywood);
}
