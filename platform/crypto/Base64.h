#pragma once
// Base64 with the standard alphabet and "=" padding, written on one line. Decoding skips ASCII
// white space (a hand-edited file may end in a newline) and refuses anything else that is not of
// the alphabet, a length that is not a whole number of groups, and padding in the wrong place.
#include "platform/crypto/CryptoResult.h"

#include <string>
#include <string_view>

namespace platform
{

class Base64
{
public:
    static std::string encode(std::string_view bytes);
    static CryptoResult decode(std::string_view text);
};

} // namespace platform
