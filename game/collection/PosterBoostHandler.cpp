/*
 * Sums the card values of the active poster elements per boost kind and turns the sums into
 * factors that the getters hand out until the next refresh. Luck is also pushed to the Don bonus
 * controller, and tools fill a table with one factor per unlocked idle type. The service provider
 * and getInstance lead to the same process-wide object, so both see the same factors.
 */
#include "game/collection/PosterBoostHandler.h"

#include "engine/core/ProcessState.h"
#include "game/collection/PosterController.h"
#include "game/foundation/IDonBonusController.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/Service.h"

#include <cmath>
#include <cstdio>

namespace
{
using T = IdleBaseTypes::IdleTypeIds;

struct ToolsRange
{
    double min;
    double max;
};

ToolsRange toolsRange(T kind)
{
    switch (kind)
    {
    case T::MOVE_TIME:
        return {1.1, 1.3};
    case T::EARN_TIME:
    case T::LOAD_SPEED:
        return {1.3, 1.6};
    case T::CAPACITY:
        // Equal ends make this factor flat: 1.9 for any positive sum.
        return {1.9, 1.9};
    case T::LEVEL_UP_COST:
        return {0.1, 0.3};
    default:
        return {1.0, 1.0};
    }
}

// Ignores its argument and returns the process-wide object, the same one getInstance returns.
IPosterBoostHandler& makeHandler(IPosterBoostHandler&)
{
    return engine::processState<PosterBoostHandler>();
}

const Service<IPosterBoostHandler>::Provider g_provider(&makeHandler);

/// The factor of a sum on the line from min (sum 0) to max (sum 80); 1 for a sum of 0 or less.
double factorOrOne(int sum, double min, double max)
{
    return sum > 0 ? PosterBoostHandler::getBonusFactorFromBonusValue(sum, max, min) : 1.0;
}
} // namespace

PosterBoostHandler& PosterBoostHandler::getInstance()
{
    Service<IPosterBoostHandler>::get();
    return engine::processState<PosterBoostHandler>();
}

void PosterBoostHandler::refreshAllBonuses()
{
    refreshToolBoostDictionary();
    setTotalLuckBonus();
    setTotalBonusForOutfit();
    setTotalBonusForWealth();
    // Comes after all four factors are set; clearing earlier could let floor figures be cached
    // again from old factors.
    Service<IIdleManager>::get().clearCachedFloorIdleCash();
}

int PosterBoostHandler::getTotalBonusValueFromBoostType(PosterCardBoostType posterCardBoostType)
{
    int sum = 0;
    for (const PosterController::ElementPtr& element : PosterController::getActivePosterElements())
        for (const PosterBonus* bonus : std::as_const(*element).getTotalBonusOfElement())
            if (bonus->boostType == posterCardBoostType)
                sum += bonus->value;
    return sum;
}

double PosterBoostHandler::getBonusFactorFromBonusValue(int bonusValue, double maxBorder, double minBorder)
{
    // The divisor is a double, so the integer sum isn't cut. An outfit sum of 40 gives 1.1 + 0.5 x
    // 0.9 = 1.55; a sum of 160 goes past the maximum to 2.9. Mind the parameter order: the maximum
    // comes first.
    return minBorder + bonusValue / maxValueForPosterBoost * (maxBorder - minBorder);
}

std::vector<T> PosterBoostHandler::getIdleTypsForBoostValue(int boostValue)
{
    // The steps lie just above each limit: 20 gives MOVE_TIME alone, 21 adds LOAD_SPEED, 41
    // CAPACITY and 61 LEVEL_UP_COST.
    std::vector<T> kinds{T::MOVE_TIME};
    if (boostValue >= 1 && boostValue <= 20)
        return kinds;
    kinds.push_back(T::LOAD_SPEED);
    if (boostValue > 40)
        kinds.push_back(T::CAPACITY);
    if (boostValue > 60)
        kinds.push_back(T::LEVEL_UP_COST);
    return kinds;
}

double PosterBoostHandler::getBoostValueForToolsBoost(T kind, int boostValue)
{
    const ToolsRange range = toolsRange(kind);
    return boostValue <= 0 ? 1.0 : range.min + (range.max - range.min) / maxValueForPosterBoost * boostValue;
}

void PosterBoostHandler::refreshToolBoostDictionary()
{
    const int sum = getTotalBonusValueFromBoostType(PosterCardBoostType::TOOLS);
    // The order is kept apart because the map sorts its keys by enumeration value, not by unlock
    // step.
    _toolsOrder = getIdleTypsForBoostValue(sum);
    // Without the clearing, a kind that the new sum no longer unlocks would keep its old factor.
    boostvaluesForIdleTypeIds.clear();
    for (T kind : _toolsOrder)
        boostvaluesForIdleTypeIds[kind] = getBoostValueForToolsBoost(kind, sum);
}

void PosterBoostHandler::setTotalLuckBonus()
{
    const int sum = getTotalBonusValueFromBoostType(PosterCardBoostType::LUCK);
    _luckBonusFactor = factorOrOne(sum, minimumDonBonusChance, maximumDonBonusChance);
    // The fraction is cut, not rounded: a sum of 40 gives the factor 1.055 and so a chance of 5.
    IDonBonusController::setEpicDonBonusChance(sum > 0 ? static_cast<int>(std::trunc((_luckBonusFactor - 1.0) * 100.0))
                                                       : kNeutralDonBonusChance);
}

void PosterBoostHandler::setTotalBonusForOutfit()
{
    outftiBonusFactor = factorOrOne(getTotalBonusValueFromBoostType(PosterCardBoostType::OUTFIT),
                                    minValueForOutfitBoost, maxValueForOutfitBoost);
}

void PosterBoostHandler::setTotalBonusForWealth()
{
    _wealthBonusFactor = factorOrOne(getTotalBonusValueFromBoostType(PosterCardBoostType::WEALTH),
                                     minValueForWealthBoost, maxValueForWealthBoost);
}

std::vector<std::string>
PosterBoostHandler::getBoostFactorForPosterBoostTypeInPercentAsString(PosterCardBoostType posterCardBoostType) const
{
    switch (posterCardBoostType)
    {
    case PosterCardBoostType::LUCK:
        return {"+" + convertBonusToPercentString(_luckBonusFactor)};
    case PosterCardBoostType::OUTFIT:
        return {"+" + convertBonusToPercentString(outftiBonusFactor)};
    case PosterCardBoostType::WEALTH:
        return {"+" + convertBonusToPercentString(_wealthBonusFactor)};
    case PosterCardBoostType::TOOLS:
        break;
    default:
        return {};
    }
    std::vector<std::string> texts;
    for (T kind : _toolsOrder)
    {
        // at() throws for a missing key; refreshToolBoostDictionary fills the list and the map
        // together, so each listed kind has its entry.
        const double factor = boostvaluesForIdleTypeIds.at(kind);
        texts.push_back(kind == T::LEVEL_UP_COST ? "-" + roundedPercent((1.0 - factor) * 100.0)
                                                 : "+" + convertBonusToPercentString(factor));
    }
    return texts;
}

std::string PosterBoostHandler::convertBonusToPercentString(double bonusValue)
{
    return roundedPercent((bonusValue - 1.0) * 100.0);
}

// Two decimals, halves to even (the default rounding mode), printed without trailing zeros.
std::string PosterBoostHandler::roundedPercent(double percent)
{
    // For example 7.125 becomes 712.5, which rounds to the even 712 and gives 7.12.
    const double rounded = std::nearbyint(percent * 100.0) / 100.0;
    char text[64];
    // Replaces a negative zero, which would print as "-0.00".
    std::snprintf(text, sizeof text, "%.2f", rounded == 0.0 ? 0.0 : rounded);
    std::string shown = text;
    // Stops at the decimal point, so whole numbers keep their own zeros: "12.50" becomes "12.5",
    // and "90.00" becomes "90." and then "90".
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == '.')
        shown.pop_back();
    return shown;
}
