/*
 * Runs the x2 video boost and the fast-forward, and multiplies boosts, friends and skills into one
 * income factor. The fast-forward moves through two stamps: the start stamp of this object while
 * it runs, then the wait stamp behind IIdleManager, which EndFastForwardBoost sets as it clears
 * the first. No timer closes a phase here: fastForwardSecondsLeft and fastForwardWaitLeft do so
 * when they are asked and find the time over, so they have to be polled.
 */
#include "game/simulation/IdleBoosts.h"

#include "engine/core/Component.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/IPlayerProfileController.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/Service.h"
#include "game/simulation/IdleQuestCounters.h"

namespace
{
/// Real seconds since the stamp; none when the stamp is unset, or lies after now.
std::optional<double> secondsSince(int64_t stampTicks)
{
    if (stampTicks <= 0)
        return std::nullopt;
    // Device-clock time does not follow the engine's time scale, so the 60 s stay real seconds
    // although the game runs at 4.
    const double elapsed = engine::DeviceClock::secondsBetween(stampTicks, engine::DeviceClock::now());
    if (elapsed < 0.0)
        return std::nullopt;
    return elapsed;
}

// Returns a reference, so an assignment to the result changes the stamp itself. The stamp is no
// member of this object, and reset() leaves it alone.
int64_t& waitStamp()
{
    return IIdleManager::startWaitTimeForwardBoost();
}
} // namespace

void IdleBoosts::reset()
{
    BoostTimeInSeconds = kX2BoostSeconds;
    startTimeTicksOfFastForwardBoost = 0;
}

// x2 video boost.

void IdleBoosts::addBoost()
{
    boostInfo.addBoostDurationAndStartBoost(BoostTimeInSeconds);
    // The counters are held by reference and the first one is raised; an empty list needs its zero
    // first, or index 0 would not exist.
    std::vector<int>& counters = IdleQuestCounters::getBoostCounterForProduction();
    if (counters.empty())
        counters.push_back(0);
    ++counters[0];
}

bool IdleBoosts::isAnyBoostActive()
{
    return isVideoBoostActive() || Service<ISkillTreeManager>::get().isSceneSkillActive() ||
           Service<IBoostManager>::get().isAnyBoostRuning();
}

// Fast-forward.

void IdleBoosts::StartFastForwardBoost()
{
    startTimeTicksOfFastForwardBoost = engine::DeviceClock::now();
    engine::Time::setTimeScale(kFastForwardTimeScale);
}

void IdleBoosts::EndFastForwardBoost()
{
    waitForForwardBoost = true;
    waitStamp() = engine::DeviceClock::now();
    startTimeTicksOfFastForwardBoost = 0;
    engine::Time::setTimeScale(1.0);
}

void IdleBoosts::setStartTimeTicksOfFastForwardBoost(int64_t t)
{
    startTimeTicksOfFastForwardBoost = t;
    engine::Time::setTimeScale(t > 0 ? kFastForwardTimeScale : 1.0);
}

// A query that can change state: 45 s after the start it returns 15, at exactly 60 s it returns 0,
// and past 60 s it ends the boost, which restores time scale 1 and begins the wait.
std::optional<double> IdleBoosts::fastForwardSecondsLeft()
{
    if (startTimeTicksOfFastForwardBoost <= 0)
        return std::nullopt;
    std::optional<double> elapsed = secondsSince(startTimeTicksOfFastForwardBoost);
    // An unset stamp was ruled out above, so a missing elapsed time means a stamp after now.
    // Ending the boost then keeps it from running on until the clock catches up.
    if (!elapsed || *elapsed > FastForwardBoostTimeInSeconds)
    {
        EndFastForwardBoost();
        return std::nullopt;
    }
    return FastForwardBoostTimeInSeconds - *elapsed;
}

// Reads the stamp and clears nothing, so the const fastForwardWaiting() can call it. Exactly 300 s
// still counts as waiting.
std::optional<double> IdleBoosts::fastForwardWaitElapsed()
{
    std::optional<double> elapsed = secondsSince(waitStamp());
    if (elapsed && *elapsed <= FastForwardWaitTimeInSeconds)
        return elapsed;
    return std::nullopt;
}

std::optional<double> IdleBoosts::fastForwardWaitLeft()
{
    if (waitStamp() <= 0)
        return std::nullopt;
    if (std::optional<double> elapsed = fastForwardWaitElapsed())
        return FastForwardWaitTimeInSeconds - *elapsed;
    // The flag and the stamp go together, because fastForwardWaiting() reports a wait when either
    // of them still holds.
    waitForForwardBoost = false;
    waitStamp() = 0;
    return std::nullopt;
}

// Boost factors.

IdleNumber IdleBoosts::getTotalBoostsFactor(bool x2VideoBoostIncluded)
{
    // With x2 running, an inventory factor of 3 and the all-time boost, t is 2 x 3 x 2 = 12;
    // friends at 1.5 and skills at 2 make the result 36.
    const double t = getTotalBoostsFactorWithoutSkills(x2VideoBoostIncluded);
    const double p = Service<IPlayerProfileController>::get().getFriendBoostFactor();
    return IdleNumber(t * p * getTotalSkills4BoostFactor().getValue());
}

int IdleBoosts::getTotalBoostsFactorWithoutSkills(bool x2VideoBoostIncluded)
{
    const int video = x2VideoBoostIncluded && isVideoBoostActive() ? 2 : 1;
    const int allTime = GameManager::getAllTimeCashBoost() ? 2 : 1;
    return video * Service<IBoostManager>::get().getBoostsFactor() * allTime;
}

IdleNumber IdleBoosts::getTotalSkills4BoostFactor()
{
    const ISkillTreeManager& skills = Service<ISkillTreeManager>::get();
    // The factors multiply, so 1 is the neutral value: kinds at 1.5, 1, 1 and 2 give 3 before the
    // location's factor.
    double product = 1.0;
    for (SkillItemType kind : {SkillItemType::Scene__40__82_50, SkillItemType::AllScenesInAllLocations__20__56_50,
                               SkillItemType::VideoBonusFactor__20__56_50, SkillItemType::VideoBonusFactor__40__76})
        product *= skills.getSkillFactor(kind).getValue();
    return IdleNumber(product * getTotalSkillTreeLocationBoost());
}

double IdleBoosts::getTotalSkillTreeLocationBoost()
{
    const GameManager* game = _owner.gameObject().getComponent<GameManager>();
    if (!game)
        return 1.0;
    SkillItemType kind;
    switch (game->getCurrentLocation())
    {
    case GameManager::Location::Location1:
        kind = SkillItemType::SceneIncomeNY__20__56_50;
        break;
    case GameManager::Location::Location2:
        kind = SkillItemType::SceneIncomeCH__20__56_50;
        break;
    case GameManager::Location::Location3:
        kind = SkillItemType::SceneIncomeHW__20__56_50;
        break;
    case GameManager::Location::Location4:
        kind = SkillItemType::SceneIncomeLV__20__56_50;
        break;
    default:
        // A location without an income skill returns the neutral factor here, so kind is set
        // whenever the switch is left by a break.
        return 1.0;
    }
    return Service<ISkillTreeManager>::get().getSkillFactor(kind).getValue();
}
