#pragma once
// Whether the device can reach the network, and by which way. The game asks current(): the service
// that the running engine carries in a ReachabilityModule (tests put a FakeReachability there), else
// the machine's own InterfaceReachability.
namespace platform
{

enum class Reachability
{
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class NetworkReachability
{
public:
    virtual ~NetworkReachability() = default;
    virtual Reachability reachability() = 0;
    bool isReachable() { return reachability() != Reachability::NotReachable; }

    static NetworkReachability& current();
};

} // namespace platform
