#pragma once
// The answer of an SDK call that can be refused: whether it went through, and why not.
#include <string>

namespace platform
{

struct SdkResult
{
    bool ok = false;
    /// Why the call was refused; empty on success.
    std::string reason;

    static SdkResult success() { return {true, {}}; }
    static SdkResult refused(std::string why) { return {false, std::move(why)}; }
};

} // namespace platform
