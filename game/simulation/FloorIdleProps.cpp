/*
 * Holds one manager pool and one price in process state, which the static accessors expose by
 * reference, so a write through any floor is seen by all.
 */
#include "game/simulation/FloorIdleProps.h"

#include "engine/core/ProcessState.h"
#include "game/foundation/Service.h"
#include "game/simulation/IStageRecords.h"

namespace
{
struct FloorManagerPool
{
    std::vector<ManagerObject> managers;
    IdleNumber price;
};

FloorManagerPool& pool()
{
    return engine::processState<FloorManagerPool>();
}
} // namespace

std::vector<ManagerObject>& FloorIdleProps::IdleManagerList()
{
    return pool().managers;
}

IdleNumber& FloorIdleProps::buyPrice()
{
    return pool().price;
}

void FloorIdleProps::HandleManagerIndexDeleted(int sellManagerIndex)
{
    // Without installed stage records there is no floor list to walk, so only this record shifts
    // its index.
    if (Service<IStageRecords>::isInstalled())
        Service<IStageRecords>::get().OnFloorManagerIndexDeleted(sellManagerIndex);
    else
        OnManagerIndexDeleted(sellManagerIndex);
}

bool FloorIdleProps::triggerUpgrade()
{
    bool pending = _triggerUpgradeFlag;
    _triggerUpgradeFlag = false;
    return pending;
}
