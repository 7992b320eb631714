/*
 * Holds the counters and identity values of the tracking session and derives from them what a
 * record needs. Samples gathered by saveCalculatedFPS() are used up by calculateAverageFPS(), and
 * values() takes a snapshot of the rest together with the current time.
 */
#include "game/online/EventTrackingSession.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/ServerIdentity.h"
#include "platform/device/DeviceInfo.h"
#include "platform/sdk/GameServices.h"

#include <random>

EventTrackingSession& EventTrackingSession::get()
{
    return engine::processState<EventTrackingSession>();
}

TrackedSessionValues EventTrackingSession::values() const
{
    // Filled by position, so the order must match the members of TrackedSessionValues.
    return {userId,
            sessionId,
            countryCode,
            getPlatform(),
            getUnixTimestamp(),
            timePlayingSinceNewSession,
            getActualTotalTimePlayed(),
            currentSession};
}

int64_t EventTrackingSession::getUnixTimestamp()
{
    const int64_t sinceEpoch = engine::DeviceClock::utcNow() - engine::DeviceClock::kUnixEpochTicks;
    return sinceEpoch / engine::DeviceClock::kTicksPerSecond;
}

std::string EventTrackingSession::getPlatform()
{
    return platform::DeviceInfo::platformName();
}

std::string EventTrackingSession::getUsername()
{
    return platform::GameServices::instance().userName();
}

float EventTrackingSession::calculateAverageFPS()
{
    // Samples of 60 and 30 give 90 / 2 = 45. A second call straight after gives 0, because reading
    // the average clears both counters.
    const float average = timesFPSCounted > 0.f ? sumOfAllFPSCounted / timesFPSCounted : 0.f;
    timesFPSCounted = 0.f;
    sumOfAllFPSCounted = 0.f;
    return average;
}

void EventTrackingSession::saveCalculatedFPS(float avgFramerate)
{
    timesFPSCounted += 1.f;
    sumOfAllFPSCounted += avgFramerate;
}

int& EventTrackingSession::lastTrackedFloorForScene(const std::string& sceneId)
{
    // "1" is tested first, so an id holding both digits counts as New York. The result is a
    // reference, so callers can write the slot through it.
    if (sceneId.find('1') != std::string::npos)
        return lastTrackedFloorNewYork;
    if (sceneId.find('2') != std::string::npos)
        return lastTrackedFloorChicago;
    return lastTrackedFloorHollywood;
}

void EventTrackingSession::initializePlayerCredentials()
{
    userId = ServerIdentity::userId();
    secret = ServerIdentity::secret();
}

// Not the engine's generator: tests seed that one alike in every run, and a session id must differ.
std::string EventTrackingSession::newGuid()
{
    static constexpr char kDigits[] = "0123456789abcdef";
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 15);
    std::string guid;
    for (int i = 0; i < 32; ++i)
    {
        // A hyphen goes in before digits 8, 12, 16 and 20, counted from 0, which makes 36
        // characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20)
            guid += '-';
        guid += kDigits[digit(generator)];
    }
    return guid;
}
