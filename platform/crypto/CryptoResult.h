#pragma once
// The outcome of a decode or decipher step: the bytes, or the reason they could not be had.
// Error texts never contain the data or the key.
#include <string>
#include <utility>

namespace platform
{

struct CryptoResult
{
    bool ok = false;
    std::string value;
    std::string error;

    explicit operator bool() const { return ok; }
    static CryptoResult success(std::string bytes) { return {true, std::move(bytes), {}}; }
    static CryptoResult failure(std::string why) { return {false, {}, std::move(why)}; }
};

} // namespace platform
