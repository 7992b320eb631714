#pragma once
// Carries the reachability service of one engine: the app adds none (the machine's interfaces
// answer), a test adds one with a FakeReachability.
#include "engine/core/EngineModule.h"
#include "platform/device/NetworkReachability.h"

#include <memory>

namespace platform
{

class ReachabilityModule : public engine::EngineModule
{
public:
    explicit ReachabilityModule(std::shared_ptr<NetworkReachability> service) : _service(std::move(service)) {}
    NetworkReachability& service() { return *_service; }

private:
    std::shared_ptr<NetworkReachability> _service;
};

} // namespace platform
