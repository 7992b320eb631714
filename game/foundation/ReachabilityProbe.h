#pragma once
// The check whether the net can be reached: one request to the address of the setting
// "reachabilityProbeAddress"; the callback learns whether any answer came (an error status too:
// the net was reached).
#include <functional>

class ReachabilityProbe
{
public:
    /// Sends the request; false (and no callback) when no address is set.
    static bool start(std::function<void(bool reached)> onDone);
};
