/*
 * Turns a floor index into a blockade number, looks up that row of a fixed table and divides its
 * figures by skill factors. The factors are read again at each call, so a new skill counts from
 * the next call on. The boss money is worked out from the shortened countdown, so barrier-time
 * skills lower it too.
 */
#include "game/simulation/BlockadeRules.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/Service.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace
{
struct BlockadeRow
{
    double cash;
    float seconds;
};

// By blockade number 1 to 5 (floors -6, -11, -16, -21, -26); any other number costs nothing.
constexpr std::array<BlockadeRow, 5> kBlockades{{
    {2.4e8, 3600.f},
    {1.53e16, 14400.f},
    {3.68e25, 43200.f},
    {1.76e37, 64800.f},
    {1.47e53, 86400.f},
}};

const BlockadeRow* rowOf(int thisIdle)
{
    int n = BlockadeRules::getBlockadeNumber(thisIdle);
    // The number counts from 1, the array from 0: floor -6 gives 1 and the first row. Floors -1 to
    // -5 give 0 and so null, which the callers turn into a result of 0.
    return n >= 1 && n <= static_cast<int>(kBlockades.size()) ? &kBlockades[static_cast<size_t>(n - 1)] : nullptr;
}

double skill(SkillItemType kind)
{
    return Service<ISkillTreeManager>::get().getSkillFactor(kind).getValue();
}
} // namespace

bool BlockadeRules::FloorNeedsBlockade(int thisIdle)
{
    // Floor -11 gives m = 10 and is blocked, floor -7 gives 6 and is not. The test m >= 5 keeps
    // out floor -1, whose m = 0 also divides by 5.
    int m = std::abs(thisIdle) - 1;
    return m >= 5 && m % 5 == 0 && !Service<IShopItemsManager>::get().getBlockadeRemover();
}

int BlockadeRules::getBlockadeNumber(int thisIdle)
{
    // Integer division gives floors -6 to -10 the same number, 1, so a number above 0 does not
    // mean that this very floor is blocked.
    return (std::abs(thisIdle) - 1) / 5;
}

IdleNumber BlockadeRules::getCashMoneyNeededForUnblocking(int thisIdle)
{
    const BlockadeRow* row = rowOf(thisIdle);
    if (!row)
        return IdleNumber(0.0);
    double price =
        row->cash / (skill(SkillItemType::BarrierCost__20__33_50) * skill(SkillItemType::BarrierCost__15__28_50));
    if (GameManager::getLocation(GameManager::statics().activeSceneId) == GameManager::Location::Location4)
        price *= 5.0;
    return IdleNumber(price);
}

// Both barrier-time kinds shorten the countdown, as the two kinds of each other pair divide a price.
float BlockadeRules::getSecondsNeededForUnblocking(int thisIdle)
{
    const BlockadeRow* row = rowOf(thisIdle);
    if (!row)
        return 0.f;
    return row->seconds / static_cast<float>(skill(SkillItemType::BarrierTime__20__33_50) *
                                             skill(SkillItemType::BarrierTime__15__28_50));
}

IdleNumber BlockadeRules::getBossMoneyNeededForUnblocking(int thisIdle, float blockadeTime)
{
    // blockadeTime is the part already waited, in seconds: floor -6 with both factors at 1 and 600
    // s gone leaves 3000 s, so the price is 50.
    const float minutes = (getSecondsNeededForUnblocking(thisIdle) - blockadeTime) / 60.f;
    return IdleNumber(std::nearbyint(static_cast<double>(minutes)));
}
