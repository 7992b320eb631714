#pragma once
// The owned and the running boosts; the boost store of game/rewards implements it (provided through
// Service<IBoostManager> and made on first use, taking over what the neutral kept). The neutral
// answer keeps the lists it is given, so a save loads and saves back unchanged, and answers the
// boost factor from the running list; it grants, starts and ends nothing.
#include "game/foundation/BoostInfo.h"

#include <vector>

class IBoostManager
{
public:
    virtual ~IBoostManager() = default;
    /// Owned boosts not yet started.
    virtual const std::vector<BoostInfo>& availableBoostsList() const { return _available; }
    /// Started boosts.
    virtual const std::vector<BoostInfo>& runnableBoostsList() const { return _runnable; }
    /// Replaces both lists (the game-save load).
    virtual void setBoostInfos(const std::vector<BoostInfo>& available, const std::vector<BoostInfo>& runnable)
    {
        _available = available;
        _runnable = runnable;
    }
    /// The sum of the factors of the started boosts whose start stamp is set; 1 when that is 0.
    virtual int getBoostsFactor() const
    {
        int sum = 0;
        for (const BoostInfo& boost : runnableBoostsList())
            sum += boost.isRunning() ? boost.factor : 0;
        return sum == 0 ? 1 : sum;
    }
    /// The list of started boosts is not empty.
    virtual bool isAnyBoostRuning() const { return !runnableBoostsList().empty(); }
    /// Once per frame of a business scene: ends and starts boosts.
    virtual void BoostRunLoop() {}
    /// A grant: the record's amount of units joins the stack of its name, or the record opens one.
    virtual void addBoostToList(BoostInfo bi) { (void)bi; }

private:
    std::vector<BoostInfo> _available;
    std::vector<BoostInfo> _runnable;
};
