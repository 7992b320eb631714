/*
 * Turns texts and numbers into names that gtest accepts for test cases.
 */
#include "support/CaseName.h"

#include <cctype>
#include <cstdio>

namespace testsupport
{

std::string caseName(std::string_view text)
{
    std::string name;
    bool gap = false;
    for (unsigned char c : text)
    {
        // A gap is only noted here and written before the next kept character, which drops
        // separators at both ends: "/a//b/" gives "a_b".
        if (!std::isalnum(c))
        {
            gap = !name.empty();
            continue;
        }
        if (gap)
            name += '_';
        name += static_cast<char>(c);
        gap = false;
    }
    return name.empty() ? "Empty" : name;
}

std::string numberName(double value)
{
    char buffer[64];
    // %g keeps six significant digits, so numbers that differ only beyond them get the same name.
    std::snprintf(buffer, sizeof buffer, "%g", value);
    std::string name;
    for (const char* c = buffer; *c; ++c)
    {
        if (*c == '-')
            name += "Minus";
        else if (*c == '.')
            name += 'p';
        else if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    }
    return name;
}

} // namespace testsupport
