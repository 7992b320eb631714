#pragma once
// Reachability that a test sets: connected by default, switched with set().
#include "platform/device/NetworkReachability.h"

namespace platform
{

class FakeReachability : public NetworkReachability
{
public:
    explicit FakeReachability(Reachability state = Reachability::ReachableViaLocalAreaNetwork) : _state(state) {}
    Reachability reachability() override
    {
        ++_queries;
        return _state;
    }
    void set(Reachability state) { _state = state; }
    int queries() const { return _queries; }

private:
    Reachability _state;
    int _queries = 0;
};

} // namespace platform
