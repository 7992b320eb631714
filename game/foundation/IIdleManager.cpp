/*
 * Keeps the fast-forward wait stamp in process state.
 */
#include "game/foundation/IIdleManager.h"

#include "engine/core/ProcessState.h"

namespace
{
struct ForwardBoostWait
{
    int64_t startTicks = 0;
};
} // namespace

int64_t& IIdleManager::startWaitTimeForwardBoost()
{
    // Returned by reference, so callers can also write the stamp.
    return engine::processState<ForwardBoostWait>().startTicks;
}
