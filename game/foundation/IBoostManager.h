#pragma once
// The owned and the running boosts that the game save carries; BoostManager implements it
// (installed through Service<IBoostManager>). Until it exists the neutral answer keeps the lists
// it is given, so a save written before the boosts subsystem runs loses none of them.
#include "game/foundation/BoostInfo.h"

#include <vector>

class IBoostManager
{
public:
    virtual ~IBoostManager() = default;
    /// Owned boosts not yet started.
    virtual std::vector<BoostInfo> availableBoostsList() const { return _available; }
    /// Started boosts.
    virtual std::vector<BoostInfo> runnableBoostsList() const { return _runnable; }
    /// Replaces both lists (the game-save load).
    virtual void setBoostInfos(const std::vector<BoostInfo>& available, const std::vector<BoostInfo>& runnable)
    {
        _available = available;
        _runnable = runnable;
    }

private:
    std::vector<BoostInfo> _available;
    std::vector<BoostInfo> _runnable;
};
