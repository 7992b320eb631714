#pragma once
// The outcome of reading JSON text: ok, or the reason it was refused (which member, what was wrong).
// Error texts name members and positions only, never the values read, so they are safe to log.
#include <string>
#include <utility>

namespace platform
{

struct JsonStatus
{
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
    static JsonStatus success() { return {}; }
    static JsonStatus failure(std::string why) { return {false, std::move(why)}; }
};

} // namespace platform
