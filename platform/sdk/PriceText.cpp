#include "platform/sdk/PriceText.h"

#include <cmath>
#include <cstdio>

namespace platform
{
namespace
{
std::string twoDecimals(double amount, char separator)
{
    const long long cents = std::llround(amount * 100.0);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lld%c%02lld", cents / 100, separator, std::llabs(cents % 100));
    return buffer;
}
} // namespace

std::string PriceText::format(double amount, const std::string& currency)
{
    if (currency == "EUR")
        return twoDecimals(amount, ',') + " \xE2\x82\xAC";
    if (currency == "USD")
        return "$" + twoDecimals(amount, '.');
    if (currency == "GBP")
        return "\xC2\xA3" + twoDecimals(amount, '.');
    return twoDecimals(amount, '.') + " " + currency;
}

} // namespace platform
