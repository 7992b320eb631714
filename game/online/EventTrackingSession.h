#pragma once
// The analytics session of the running game, one per process: what EventTrackingBase counts, the
// baselines of the Logout record and the flags of the start rules. Every scene's tracking
// component works on this one copy; EventTrackingPersistency carries it across app starts.
#include "game/online/TrackedSessionValues.h"

#include <cstdint>
#include <string>

class EventTrackingSession
{
public:
    static EventTrackingSession& get();

    int currentSession = 0;
    std::string sessionId;
    std::string countryCode;
    float totalSecondsPlaying = 0.f;
    float timePlayingSinceNewSession = 0.f;
    std::string operatingSystem;
    std::string appVersion;
    std::string deviceName;
    /// A new session starts as soon as the server identity exists.
    bool initializationNeeded = true;
    bool userHasBeenCreatedAndSaved = false;
    bool locationRequestDone = false;
    int lastTrackedFloorNewYork = 0;
    int lastTrackedFloorChicago = 0;
    int lastTrackedFloorHollywood = 0;
    std::string userId;
    std::string secret;
    float timesFPSCounted = 0.f;
    float sumOfAllFPSCounted = 0.f;
    double idleCashNewYork = 0.0;
    double idleCashChicago = 0.0;
    double idleCashHollywood = 0.0;

    /// The session file has been read in this run (it is read once, by the first component).
    bool loaded = false;
    /// The frame whose time was last counted: several live components count each frame once.
    int64_t countedFrame = -1;
    /// A CreateUser or Device record is on its way: another is not sent meanwhile.
    bool createUserPending = false;
    bool devicePending = false;

    /// The figures a record copies now.
    TrackedSessionValues values() const;
    double getActualTotalTimePlayed() const { return double(totalSecondsPlaying) + timePlayingSinceNewSession; }
    static int64_t getUnixTimestamp();
    static std::string getPlatform();
    std::string getDeviceId() const { return userId + "_" + deviceName; }
    /// The signed-in game-services user's name; empty when nobody is signed in.
    static std::string getUsername();
    /// The mean of the frame-rate samples since the last Logout, 0 without one; both counters reset.
    float calculateAverageFPS();
    void saveCalculatedFPS(float avgFramerate);
    /// The deepest reported floor of the scene's city slot: an id holding "1" is New York, "2"
    /// Chicago, any other Hollywood (Las Vegas has no slot of its own).
    int& lastTrackedFloorForScene(const std::string& sceneId);
    /// userId and secret from the stored identity (empty when absent).
    void initializePlayerCredentials();
    /// A new random id: 32 lower-case hexadecimal digits grouped 8-4-4-4-12.
    static std::string newGuid();
};
