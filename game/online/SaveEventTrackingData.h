#pragma once
// The tracking session as the EventTracking file holds it: one JSON object, these members in this
// order. gameHasBeenPausedOrQuitted is true when the save-all of a pause or quit wrote it (the next
// start then opens a new session), false when a scene change did.
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>

struct SaveEventTrackingData
{
    int32_t currentSession = 0;
    float totalSecondsPlaying = 0.f;
    float timePlayingSinceNewSession = 0.f;
    std::string countryCode;
    bool locationRequestIsDone = false;
    bool userHasBeenCreatedAndSaved = false;
    bool gameHasBeenPausedOrQuitted = true;
    int32_t lastTrackedFloorNewYork = 0;
    int32_t lastTrackedFloorChicago = 0;
    int32_t lastTrackedFloorHollywood = 0;
    float timesFPSCounted = 0.f;
    float sumOfAllFPSCounted = 0.f;
    double idleCashNewYork = 0.0;
    double idleCashChicago = 0.0;
    double idleCashHollywood = 0.0;

    RAVELWICK_RECORD(SaveEventTrackingData, currentSession, totalSecondsPlaying, timePlayingSinceNewSession,
                     countryCode, locationRequestIsDone, userHasBeenCreatedAndSaved, gameHasBeenPausedOrQuitted,
                     lastTrackedFloorNewYork, lastTrackedFloorChicago, lastTrackedFloorHollywood, timesFPSCounted,
                     sumOfAllFPSCounted, idleCashNewYork, idleCashChicago, idleCashHollywood)
};
