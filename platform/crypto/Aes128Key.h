#pragma once
// A 128-bit AES key. The app's key is the first 16 bytes of the UTF-8 text of its pass phrase.
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace platform
{

struct Aes128Key
{
    static constexpr size_t kSize = 16;
    std::array<uint8_t, kSize> bytes{};

    /// None when the phrase is shorter than 16 bytes; bytes after the 16th are not used.
    static std::optional<Aes128Key> fromPassPhrase(std::string_view phrase)
    {
        if (phrase.size() < kSize)
            return std::nullopt;
        Aes128Key key;
        std::memcpy(key.bytes.data(), phrase.data(), kSize);
        return key;
    }
};

} // namespace platform
