#pragma once
// The four poster bonus factors of the active elements, one process-wide instance (the game's
// IPosterBoostHandler, made on first use). Each factor is min + sum / 80 x (max - min) of the card
// values of its boost kind over the active elements, without an upper bound: outfit (1.1 to 2.0)
// multiplies the worker-card factor of earn time, capacity and load speed; luck (1.01 to 1.1) sets
// the epic Don's chance to int((luck - 1) x 100); wealth (1.1 to 2.5) multiplies offline earnings.
// A sum of 0 or less gives 1 (and Don chance 1). Tools: MOVE_TIME always, LOAD_SPEED unless the
// sum is 1 to 20, CAPACITY above 40, LEVEL_UP_COST above 60, each 1 for a sum of 0 or less; a kind
// no longer unlocked leaves the table. Factors change only in refreshAllBonuses.
#include "game/collection/PosterTypes.h"
#include "game/simulation/IPosterBoostHandler.h"

#include <map>
#include <string>
#include <vector>

class PosterBoostHandler : public IPosterBoostHandler
{
public:
    using IdleTypeIds = IdleBaseTypes::IdleTypeIds;

    static constexpr double maxValueForPosterBoost = 80.0;
    static constexpr double minValueForOutfitBoost = 1.1, maxValueForOutfitBoost = 2.0;
    static constexpr double minimumDonBonusChance = 1.01, maximumDonBonusChance = 1.1;
    static constexpr double minValueForWealthBoost = 1.1, maxValueForWealthBoost = 2.5;
    /// The epic Don's chance without a luck bonus.
    static constexpr int kNeutralDonBonusChance = 1;

    static PosterBoostHandler& getInstance();

    /// Recomputes every factor from the active elements, then lets the open business recompute
    /// its cached floor figures.
    void refreshAllBonuses();

    /// The summed card values of the kind over the active elements.
    static int getTotalBonusValueFromBoostType(PosterCardBoostType posterCardBoostType);
    static double getBonusFactorFromBonusValue(int bonusValue, double maxBorder, double minBorder);

    double getOutfitBonusFactor() const override { return outftiBonusFactor; }
    double wealthBonusFactor() const override { return _wealthBonusFactor; }
    const std::map<IdleTypeIds, double>& getFactorsForIdleTypeIds() const override { return boostvaluesForIdleTypeIds; }
    static double getWealthBonus() { return getInstance()._wealthBonusFactor; }
    static double getLuckBonus() { return getInstance()._luckBonusFactor; }

    /// "+" and the percentage of the factor for LUCK, OUTFIT, WEALTH; for TOOLS one text per table
    /// entry in unlock order ("-" and the reduction for LEVEL_UP_COST); empty for other kinds.
    std::vector<std::string>
    getBoostFactorForPosterBoostTypeInPercentAsString(PosterCardBoostType posterCardBoostType) const;
    /// (bonusValue - 1) x 100 rounded to two decimals (halves to even), without trailing zeros.
    static std::string convertBonusToPercentString(double bonusValue);

    /// The tools kinds unlocked by the sum, in unlock order.
    static std::vector<IdleTypeIds> getIdleTypsForBoostValue(int boostValue);
    /// The tools factor of the kind for the sum: 1 for a sum of 0 or less.
    static double getBoostValueForToolsBoost(IdleTypeIds kind, int boostValue);

private:
    void refreshToolBoostDictionary();
    void setTotalLuckBonus();
    void setTotalBonusForOutfit();
    void setTotalBonusForWealth();
    static std::string roundedPercent(double percent);

    double outftiBonusFactor = 1.0;
    double _luckBonusFactor = 1.0;
    double _wealthBonusFactor = 1.0;
    std::map<IdleTypeIds, double> boostvaluesForIdleTypeIds;
    /// The table's kinds in unlock order, for the texts.
    std::vector<IdleTypeIds> _toolsOrder;
};
