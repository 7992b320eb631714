#pragma once
// The building's boosts: the x2 video boost (7200 s a watched video), the fast-forward (time scale 4
// for 60 real seconds from its stamp, then a 300 s wait from its end) and the factor that all
// running boosts, the friends and the skills give live income. The fast-forward counts device-clock
// time; a stamp after now (the clock set back) counts as run out. IdleManager owns it.
#include "game/foundation/BoostInfo.h"
#include "game/foundation/IdleNumber.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine
{
class Component;
}

class IdleBoosts
{
public:
    static constexpr const char* X2BoostName = "x2";
    static constexpr float kX2BoostSeconds = 7200.f;
    static constexpr int FastForwardBoostTimeInSeconds = 60;
    static constexpr int FastForwardWaitTimeInSeconds = 300;
    static constexpr double kFastForwardTimeScale = 4.0;

    /// owner: the component on "Scripts", whose GameManager's city chooses the skill of location
    /// income (none: factor 1).
    explicit IdleBoosts(engine::Component& owner) : _owner(owner) {}
    /// The state of a freshly opened scene: no fast-forward stamp, the full x2 duration.
    void reset();

    // x2 video boost.
    bool isVideoBoostActive() { return getRemainingBoostTimeInSeconds() > 0.f; }
    float getRemainingBoostTimeInSeconds() { return boostInfo.getRemainingBoostTimeInSeconds(); }
    std::string getRemainingBoostString() { return boostInfo.ToString(); }
    BoostInfo& GetBoostInfo() { return boostInfo; }
    void setBoostInfo(const BoostInfo& info) { boostInfo = info; }
    /// One watched x2 video: 7200 s more (started when not running), counted for the daily quest.
    void addBoost();
    /// The x2 boost, a scene skill or any boost of the boost inventory runs.
    bool isAnyBoostActive();

    // Fast-forward.
    /// Time scale 4 from now for 60 real seconds.
    void StartFastForwardBoost();
    /// Time scale 1 and the 300 s wait from now.
    void EndFastForwardBoost();
    int64_t getStartTimeTicksOfFastForwardBoost() const { return startTimeTicksOfFastForwardBoost; }
    /// The save system's load: a positive stamp makes the time scale 4, else 1.
    void setStartTimeTicksOfFastForwardBoost(int64_t t);
    /// Real seconds left of a running fast-forward; one whose 60 s are over is ended first. None
    /// when none runs.
    std::optional<double> fastForwardSecondsLeft();
    /// Real seconds since the last fast-forward ended, while its wait lasts; none otherwise.
    static std::optional<double> fastForwardWaitElapsed();
    /// Real seconds left of the wait after a fast-forward; a wait that is over is cleared. None
    /// when no wait runs.
    std::optional<double> fastForwardWaitLeft();
    /// A wait that began in an earlier scene object (or before a restart) holds the button too.
    bool fastForwardWaiting() const { return waitForForwardBoost || fastForwardWaitElapsed().has_value(); }

    // Boost factors.
    /// T x P x S: the boosts, the friends' factor and the skill factors.
    IdleNumber getTotalBoostsFactor(bool x2VideoBoostIncluded);
    /// (2 with the flag and a running x2 boost) x the running boosts' factor x (2 with the all-time cash boost).
    int getTotalBoostsFactorWithoutSkills(bool x2VideoBoostIncluded);
    IdleNumber getTotalSkills4BoostFactor();
    double getTotalSkillTreeLocationBoost();

    BoostInfo boostInfo{X2BoostName};
    float BoostTimeInSeconds = kX2BoostSeconds;
    /// Device-clock ticks at which the running fast-forward started; 0 = none runs.
    int64_t startTimeTicksOfFastForwardBoost = 0;
    bool waitForForwardBoost = false;

private:
    engine::Component& _owner;
};
