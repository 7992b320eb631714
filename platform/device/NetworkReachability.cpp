/*
 * Chooses who answers reachability questions, afresh on each call, so a module added to the engine
 * later takes over from the fallback.
 */
#include "platform/device/NetworkReachability.h"

#include "engine/core/Engine.h"
#include "platform/device/InterfaceReachability.h"
#include "platform/device/ReachabilityModule.h"

namespace platform
{

NetworkReachability& NetworkReachability::current()
{
    if (auto* engine = engine::Engine::currentOrNull())
        if (auto* module = engine->module<ReachabilityModule>())
            return module->service();
    // Built on first use, then shared.
    static InterfaceReachability machine;
    return machine;
}

} // namespace platform
