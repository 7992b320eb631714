/*
 * Writes the fixed app name to the debug log.
 */
#include "game/foundation/IdleAppTypeChecker.h"

#include "engine/core/Log.h"

void IdleAppTypeChecker::logStatus()
{
    engine::Log::debug("This project build " + getAppType());
}
