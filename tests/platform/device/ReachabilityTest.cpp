/*
 * Checks how the game learns whether a network can be reached. The first two tests ask through
 * NetworkReachability::current(), once with a fake installed as an engine module and once with the
 * machine's own interfaces. The others hand a made-up interface list to the function that judges
 * flags, addresses and names, so they need no real network.
 */
#include "platform/device/FakeReachability.h"
#include "platform/device/InterfaceReachability.h"
#include "platform/device/ReachabilityModule.h"

#include "engine/core/Engine.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <deque>

namespace
{

using platform::Reachability;

TEST(ReachabilityTest, TheEnginesFakeAnswersTheGame)
{
    engine::Engine engine;
    auto fake = std::make_shared<platform::FakeReachability>();
    engine.addModule<platform::ReachabilityModule>(fake);

    // Each isReachable() asks the fake anew, which is why the later set() calls take effect at
    // once and the count ends at three.
    EXPECT_TRUE(platform::NetworkReachability::current().isReachable());
    fake->set(Reachability::NotReachable); // flight mode
    EXPECT_FALSE(platform::NetworkReachability::current().isReachable());
    fake->set(Reachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(platform::NetworkReachability::current().isReachable());
    EXPECT_EQ(fake->queries(), 3);
}

TEST(ReachabilityTest, WithoutAFakeTheMachinesInterfacesAnswer)
{
    engine::Engine engine;
    auto& service = platform::NetworkReachability::current();
    // If the test above ran earlier in this process, this also needs its fake to have gone away
    // together with its engine.
    EXPECT_NE(dynamic_cast<platform::InterfaceReachability*>(&service), nullptr);
    const auto state = service.reachability(); // whatever this machine has; it must not fail
    EXPECT_TRUE(state == Reachability::NotReachable || state == Reachability::ReachableViaLocalAreaNetwork ||
                state == Reachability::ReachableViaCarrierDataNetwork);
}

/// A hand-made interface list, as getifaddrs would give it.
class InterfaceList
{
public:
    InterfaceList& add(const char* name, unsigned flags, const char* address)
    {
        // A deque does not move its elements when it grows at the end, so the ifa_addr pointers of
        // earlier entries stay valid. With a vector they would dangle after a reallocation.
        auto& storage = _addresses.emplace_back();
        // A colon occurs in IPv6 addresses but not in IPv4 ones, so it picks the address family.
        if (std::string(address).find(':') != std::string::npos)
        {
            auto* ip6 = reinterpret_cast<sockaddr_in6*>(&storage);
            ip6->sin6_family = AF_INET6;
            inet_pton(AF_INET6, address, &ip6->sin6_addr);
        }
        else
        {
            auto* ip4 = reinterpret_cast<sockaddr_in*>(&storage);
            ip4->sin_family = AF_INET;
            inet_pton(AF_INET, address, &ip4->sin_addr);
        }
        auto& entry = _entries.emplace_back();
        // ifaddrs wants a char*, and only the pointer is kept, so the name has to outlive the
        // list; string literals do.
        entry.ifa_name = const_cast<char*>(name);
        entry.ifa_flags = flags;
        entry.ifa_addr = reinterpret_cast<sockaddr*>(&storage);
        // Links each entry to the one after it. The last keeps the null ifa_next it was created
        // with, which ends the list.
        for (size_t i = 0; i + 1 < _entries.size(); ++i)
            _entries[i].ifa_next = &_entries[i + 1];
        return *this;
    }
    // The pointer is good as long as the list exists. The checks below call this on a temporary,
    // which lives until the end of the full expression and so through fromInterfaces.
    const ifaddrs* head() const { return _entries.empty() ? nullptr : &_entries.front(); }

private:
    std::deque<sockaddr_storage> _addresses;
    std::deque<ifaddrs> _entries;
};

constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

TEST(InterfaceReachabilityTest, CountsOnlyUsableInterfacesWithRoutableAddresses)
{
    using platform::InterfaceReachability;
    // getifaddrs gives a null list when there are no interfaces, so null is a valid input.
    EXPECT_EQ(InterfaceReachability::fromInterfaces(nullptr), Reachability::NotReachable);
    EXPECT_EQ(
        InterfaceReachability::fromInterfaces(
            InterfaceList().add("lo", kUp | IFF_LOOPBACK, "127.0.0.1").add("lo", kUp | IFF_LOOPBACK, "::1").head()),
        Reachability::NotReachable);
    EXPECT_EQ(InterfaceReachability::fromInterfaces(InterfaceList().add("eth0", IFF_UP, "192.168.1.5").head()),
              Reachability::NotReachable); // cable out: up but not running
    // 169.254.x.x and, below, fe80:: are link-local addresses: an interface can give itself one
    // without any network answering, so they do not count as a connection.
    EXPECT_EQ(InterfaceReachability::fromInterfaces(InterfaceList().add("eth0", kUp, "169.254.3.4").head()),
              Reachability::NotReachable);
    EXPECT_EQ(InterfaceReachability::fromInterfaces(InterfaceList().add("wlan0", kUp, "fe80::1").head()),
              Reachability::NotReachable);
    EXPECT_EQ(InterfaceReachability::fromInterfaces(InterfaceList().add("wlan0", kUp, "192.168.1.5").head()),
              Reachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(InterfaceReachability::fromInterfaces(InterfaceList().add("eth0", kUp, "2001:db8::7").head()),
              Reachability::ReachableViaLocalAreaNetwork);
    // The address is an ordinary private one, as on a local network; it is the interface name that
    // makes this a carrier connection.
    EXPECT_EQ(InterfaceReachability::fromInterfaces(InterfaceList().add("wwan0", kUp, "10.20.30.40").head()),
              Reachability::ReachableViaCarrierDataNetwork);
    // A local network wins over a carrier one even when it comes later in the list, so the search
    // cannot stop at the first usable interface.
    EXPECT_EQ(InterfaceReachability::fromInterfaces(
                  InterfaceList().add("wwan0", kUp, "10.20.30.40").add("eth0", kUp, "192.168.1.5").head()),
              Reachability::ReachableViaLocalAreaNetwork);
}

} // namespace
