#pragma once
// The shortest decimal text of a float that reads back as the same float: 4 gives "4", 0.4 "0.4".
#include <charconv>
#include <string>

inline std::string plainNumber(float value)
{
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}
