#pragma once
// The skill factors that stage values and prices read; SkillTreeManager implements it (installed
// through Service<ISkillTreeManager>). Neutral answers: every factor is 1, nothing to refresh, no skill active.
#include "game/foundation/IdleNumber.h"
#include "game/foundation/SkillItemType.h"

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
};
