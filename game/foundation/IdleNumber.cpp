#include "game/foundation/IdleNumber.h"

#include <charconv>
#include <cmath>
#include <functional>

namespace
{
constexpr double kSnapToZero = 0.01;
constexpr double kThousand = 1000.0;
constexpr int kSmallAmountDecimals = 2;

// `amount` (>= 0, finite) with at most `decimals` decimals, rounded half away from zero on its
// shortest decimal text (so 4.55 rounds to 4.6, as a person reads it, not as its binary value
// would); trailing zeros and a bare point are dropped.
std::string roundedDecimalText(double amount, int decimals)
{
    char buffer[512];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    std::string digits = ec == std::errc{} ? std::string(buffer, end) : std::string("0");
    size_t point = digits.find('.');
    if (point == std::string::npos)
        return digits;
    std::string whole = digits.substr(0, point);
    std::string fraction = digits.substr(point + 1);
    bool roundUp = fraction.size() > static_cast<size_t>(decimals) && fraction[decimals] >= '5';
    fraction.resize(std::min(fraction.size(), static_cast<size_t>(decimals)));
    std::string kept = whole + fraction;
    for (size_t i = kept.size(); roundUp && i-- > 0;)
    {
        roundUp = kept[i] == '9';
        kept[i] = roundUp ? '0' : static_cast<char>(kept[i] + 1);
    }
    if (roundUp)
        kept.insert(kept.begin(), '1');
    whole = kept.substr(0, kept.size() - fraction.size());
    fraction = kept.substr(whole.size());
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

std::string suffix(int k)
{
    if (k < static_cast<int>(IdleNumber::units.size()))
        return std::string(IdleNumber::units[k]);
    int j = k - static_cast<int>(IdleNumber::units.size());
    return {static_cast<char>(IdleNumber::charA + j / 26), static_cast<char>(IdleNumber::charA + j % 26)};
}

double snapped(double d)
{
    return (d > -kSnapToZero && d < kSnapToZero) ? 0.0 : d;
}
} // namespace

IdleNumber::IdleNumber() : IdleNumber(0.0) {}

IdleNumber::IdleNumber(double d)
{
    SetValue(d);
}

IdleNumber IdleNumber::fromSaved(std::string text, double savedValue)
{
    IdleNumber n;
    n.value = savedValue;
    n.stringRepresentation = std::move(text);
    return n;
}

void IdleNumber::SetValue(double d)
{
    value = std::isnan(d) ? NaN : snapped(d);
    stringRepresentation.clear();
}

const std::string& IdleNumber::ToString() const
{
    if (stringRepresentation.empty())
        stringRepresentation = displayText(value, 1);
    return stringRepresentation;
}

bool IdleNumber::isNaN() const
{
    return std::isnan(value);
}

bool IdleNumber::Equals(double other) const
{
    return value == other || (std::isnan(value) && std::isnan(other));
}

std::size_t IdleNumber::GetHashCode() const
{
    return std::hash<double>{}(value);
}

std::string IdleNumber::ToString(int decimalPoints) const
{
    return decimalPoints >= 2 ? displayText(value, decimalPoints) : ToString();
}

std::string IdleNumber::displayText(double amount, int decimals)
{
    if (std::isnan(amount))
        return "NaN";
    // Cash is capped at the largest finite double; an infinite amount still shows readably.
    if (std::isinf(amount))
        return amount > 0 ? "Infinity" : "-Infinity";
    double m = std::fabs(amount);
    std::string sign = amount < 0 ? "-" : "";
    if (m < 1.0)
    {
        std::string text = roundedDecimalText(m, kSmallAmountDecimals);
        return text == "0" ? text : sign + text;
    }
    int k = static_cast<int>(std::log(m) / std::log(kThousand));
    double scale = std::pow(kThousand, k);
    // The amount of its power of 1000 is cut, not rounded, to two decimals before the pattern.
    double shown = std::floor(m / scale * 100.0) / 100.0;
    return sign + roundedDecimalText(shown, decimals >= 2 ? decimals : 1) + suffix(k);
}
