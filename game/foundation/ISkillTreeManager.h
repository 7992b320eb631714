#pragma once
// The skill factors that stage values and prices read; SkillTreeManager implements it (installed
// through Service<ISkillTreeManager>, made on first use). Neutral answers: every factor is 1,
// nothing to refresh, no skill active, no change ever announced.
#include "game/foundation/IdleNumber.h"
#include "game/foundation/SkillItemType.h"

#include <functional>

class ISkillTreeManager
{
public:
    virtual ~ISkillTreeManager() = default;
    /// The aggregated factor of a kind; 1 when nothing applies.
    virtual IdleNumber getSkillFactor(SkillItemType kind) const
    {
        (void)kind;
        return IdleNumber(1.0);
    }
    /// Recomputes the aggregated factors from the cards.
    virtual void calcFactorInfos() {}
    /// A skill of the open business scene is active (it counts as a running boost).
    virtual bool isSceneSkillActive() const { return false; }
    /// Calls `listener` after every change of the aggregated factors; returns its id for removal.
    virtual int addValueChangedListener(std::function<void()> listener)
    {
        (void)listener;
        return 0;
    }
    virtual void removeValueChangedListener(int id) { (void)id; }
};
