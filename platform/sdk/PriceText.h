#pragma once
// The price text a store shows for an amount in a currency, in the currency's usual local form:
// 0.99 EUR reads "0,99 €", 0.99 USD "$0.99"; other currencies "0.99 CHF".
#include <string>

namespace platform
{

class PriceText
{
public:
    static std::string format(double amount, const std::string& currency);
};

} // namespace platform
