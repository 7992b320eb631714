#include "platform/device/InterfaceReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <string_view>

namespace platform
{

namespace
{

bool hasRoutableAddress(const sockaddr* address)
{
    if (!address)
        return false;
    if (address->sa_family == AF_INET)
    {
        const auto ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        const bool loopback = (ip >> 24) == 127;
        const bool linkLocal = (ip >> 16) == 0xA9FE; // 169.254.0.0/16
        return ip != 0 && !loopback && !linkLocal;
    }
    if (address->sa_family == AF_INET6)
    {
        const auto& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return !IN6_IS_ADDR_LOOPBACK(&ip) && !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_UNSPECIFIED(&ip);
    }
    return false;
}

bool isCarrierInterface(std::string_view name)
{
    for (std::string_view prefix : {"wwan", "rmnet", "ppp", "ccmni"})
        if (name.starts_with(prefix))
            return true;
    return false;
}

} // namespace

Reachability InterfaceReachability::fromInterfaces(const ifaddrs* interfaces)
{
    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
    {
        const unsigned flags = entry->ifa_flags;
        const bool usable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
        if (!usable || !hasRoutableAddress(entry->ifa_addr))
            continue;
        if (!entry->ifa_name || !isCarrierInterface(entry->ifa_name))
            return Reachability::ReachableViaLocalAreaNetwork;
        best = Reachability::ReachableViaCarrierDataNetwork;
    }
    return best;
}

Reachability InterfaceReachability::reachability()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return Reachability::NotReachable;
    const Reachability result = fromInterfaces(interfaces);
    freeifaddrs(interfaces);
    return result;
}

} // namespace platform
