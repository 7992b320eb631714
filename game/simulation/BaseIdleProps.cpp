/*
 * Keeps the per-car and per-worker cash in two lists indexed from 0 that grow on reads as well as
 * writes, so a new index needs no registration first.
 */
#include "game/simulation/BaseIdleProps.h"

namespace
{
constexpr double kSmallestKeptAmount = 0.01;
}

void BaseIdleProps::setFromDefault()
{
    IdlePropsBaseClass::setFromDefault();
    idleName = "Base";
    _skyScraperEntranceMoney = IdleNumber(0.0);
    _getAwayCarMoneyList.clear();
    _transportWorkerMoneyList.clear();
    _baseMoney = IdleNumber(0.0);
}

void BaseIdleProps::growTo(std::vector<IdleNumber>& list, int index)
{
    // Never shrinks the list: index 3 on a list of one entry adds three zeros and leaves entry 0
    // as it was.
    while (static_cast<int>(list.size()) <= index)
        list.emplace_back(0.0);
}

IdleNumber BaseIdleProps::entryOf(std::vector<IdleNumber>& list, int index)
{
    if (index < 0)
        return IdleNumber(0.0);
    growTo(list, index);
    return list[static_cast<size_t>(index)];
}

void BaseIdleProps::storeInto(std::vector<IdleNumber>& list, int index, const IdleNumber& m)
{
    if (index < 0)
        return;
    growTo(list, index);
    list[static_cast<size_t>(index)] = m.getValue() < kSmallestKeptAmount ? IdleNumber(0.0) : m;
}
