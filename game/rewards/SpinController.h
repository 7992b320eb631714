#pragma once
// The revolver game's rules, a component of "Scripts" in every business scene. The spins bought and
// not yet ended (availableSpins) are the count the game save keeps through ISavedStatics; the running
// spin lives in memory only, so after a restart a pending spin starts over at round 1.
//
// A shot draws a whole number 0-1000; each cylinder entry, in list order, covers round(probability x
// 1000) numbers of it (the first one one more, from 0). A drawn death bullet ends the spin as lost;
// any other reward is earned for the round, and the caller removes the drawn entry. The next round
// reloads the one free chamber with a death bullet that takes over the drawn reward's share and raises
// the other rewards to the round's factors. A spin ends once: ending an ended spin, or drawing in one,
// does nothing, and the count never goes below 0. Ending a spin sends its tracking record and writes
// the game save at once.
#include "engine/core/Component.h"
#include "game/rewards/RevolverSpin.h"

#include <functional>
#include <optional>
#include <vector>

class SpinController : public engine::Component
{
public:
    /// The numbers of the draw one cylinder entry covers, both ends included.
    struct DrawRange
    {
        int first = 0;
        int last = 0;
    };
    using DrawSource = std::function<int()>;

    static constexpr int kHighestDraw = 1000;

    /// The SpinController on the active "Scripts", or nullptr.
    static SpinController* find();

    static int getSpinsAvailable();
    /// Stores the count, never below 0.
    static void setSpinAvailable(int spins);

    /// The ranges of the entries, in list order.
    static std::vector<DrawRange> getDrawRanges(const std::vector<SpinReward>& cylinder);

    /// With a bought spin: a new spin in round 1 with the first cylinder, spin mode on.
    void startSpinning();
    /// Draws and records a chamber of the running spin; none when no spin runs.
    std::optional<SpinReward> getRewardFromSpinning();
    void removeRewardFromRevolverCylinder(const SpinReward& reward);
    /// The next round of a running spin; without exactly one free chamber it logs and changes nothing.
    void setSpinToNextState();
    void endSpinMode(bool endWithSuccess);
    void addNewSpins(int amount) { setSpinAvailable(getSpinsAvailable() + amount); }
    bool wasPreviousSpinFullyUsed() const { return getSpinsAvailable() == 0; }
    bool newSpinAvailable() const { return getSpinsAvailable() > 0; }

    const SpinReward& getRewardForBulletAtIndex(int chamber) const;
    RewardType getRewardTypeForBulletAtIndex(int chamber) const;
    /// The running or last ended spin; nullptr before the first spin of this scene.
    RevolverSpin* getActiveRevolverSpin() { return currentlyActiveSpin ? &*currentlyActiveSpin : nullptr; }
    bool spinIsRunning() const { return currentlyInSpinMode; }
    int getIndexOfCurrentlyUsedBullet() const { return previouslyUsedBulletIndex; }

    /// Where the draws come from (uniform 0-1000 by default); tests script them.
    void setDrawSource(DrawSource source) { _draw = std::move(source); }

private:
    std::optional<RevolverSpin> currentlyActiveSpin;
    bool currentlyInSpinMode = false;
    int previouslyUsedBulletIndex = 0;
    DrawSource _draw;
};
