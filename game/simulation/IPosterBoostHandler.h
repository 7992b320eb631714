#pragma once
// The poster factors that stage values read; PosterBoostHandler implements it (installed through
// Service<IPosterBoostHandler>). Neutral answers: outfit and wealth factors 1 and an empty tools table.
#include "game/simulation/IdleBaseTypes.h"

#include <map>

class IPosterBoostHandler
{
public:
    virtual ~IPosterBoostHandler() = default;
    virtual double getOutfitBonusFactor() const { return 1.0; }
    /// The wealth factor that multiplies offline earnings; 1 without a wealth bonus.
    virtual double wealthBonusFactor() const { return 1.0; }
    /// The tools table, kept by the handler (read for every stage value, so never copied).
    virtual const std::map<IdleBaseTypes::IdleTypeIds, double>& getFactorsForIdleTypeIds() const
    {
        static const std::map<IdleBaseTypes::IdleTypeIds, double> none;
        return none;
    }
};
