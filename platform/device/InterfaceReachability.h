#pragma once
// Reachability from the machine's network interfaces (getifaddrs): reachable when an interface other
// than loopback is up and running with an address beyond link-local. Mobile broadband interfaces
// (wwan, rmnet, ppp) count as the carrier's data network, all others as a local area network.
#include "platform/device/NetworkReachability.h"

struct ifaddrs;

namespace platform
{

class InterfaceReachability : public NetworkReachability
{
public:
    Reachability reachability() override;
    /// The answer for a list of interfaces as getifaddrs gives it.
    static Reachability fromInterfaces(const ifaddrs* interfaces);
};

} // namespace platform
