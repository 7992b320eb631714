#include "game/foundation/IIdleManager.h"

#include "game/foundation/ProcessState.h"

namespace
{
struct ForwardBoostWait
{
    int64_t startTicks = 0;
};
} // namespace

int64_t& IIdleManager::startWaitTimeForwardBoost()
{
    return processState<ForwardBoostWait>().startTicks;
}
