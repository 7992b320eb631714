// The prices of skill points: cash of the colour's city, growing with every point of the colour
// ever bought, or boss money at a flat rate.
#include "game/progression/SkillTreeManager.h"

#include <cmath>

double SkillTreeManager::getSkillPointFactor(int index)
{
    // index n-1 is the growth on the way from the n-th to the (n+1)-th point.
    const int n = index + 1;
    if (n <= 31)
        return 1.7;
    switch (n)
    {
    case 32:
        return 2.29704401908643;
    case 33:
        return 2.30258302583026;
    case 34:
        return 2.29166666666667;
    case 35:
        return 2.30769230769231;
    default:
        break;
    }
    if (n <= 47)
        return 2.3;
    if (n <= 59)
        return 2.4;
    if (n <= 439)
        return 1.314;
    return 1.3;
}

IdleNumber SkillTreeManager::getCashMoneyNeededToBuyOneSkillPoint(int boughtAlready)
{
    double price = kFirstPointPrice;
    // Past a few thousand points the product is no longer finite; it stays so.
    for (int n = 1; n <= boughtAlready && std::isfinite(price); ++n)
        price *= getSkillPointFactor(n - 1);
    return IdleNumber(price);
}

IdleNumber SkillTreeManager::getCashMoneyNeededToBuy(int howMany, SkillColors color) const
{
    const int bought = getSkillpointsBought(color);
    double sum = 0.0;
    for (int i = 0; i < howMany && std::isfinite(sum); ++i)
        sum += getCashMoneyNeededToBuyOneSkillPoint(bought + i).getValue();
    return IdleNumber(sum);
}

IdleNumber SkillTreeManager::getBossMoneyNeededToBuy(int howMany, SkillColors)
{
    return IdleNumber(static_cast<double>(kBossMoneyPerPoint) * howMany);
}
