#pragma once
// The number type of every cash amount: a double and its display text, built when the value is set
// so that per-frame displays only read it. Values within 0.01 of 0 are held as 0; NaN stands for
// "no value". Compute on the double and wrap the result in a new IdleNumber. In save records a
// number is the object {"stringRepresentation", "value"}; a read number keeps the text it was saved
// with until its value is next set.
#include "platform/json/JsonFields.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

class IdleNumber
{
public:
    /// The letter code that two-letter suffixes count from ("aa" is 10^15).
    static constexpr int charA = 97;
    static constexpr std::array<std::string_view, 5> units{"", "K", "M", "B", "T"};
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    IdleNumber();
    IdleNumber(double d);
    static IdleNumber fromDouble(double d) { return IdleNumber(d); }
    /// A number as a save record holds it: the text is kept as read until the value is next set.
    static IdleNumber fromSaved(std::string text, double savedValue);

    void SetValue(double d);
    double getValue() const { return value; }
    operator double() const { return value; }
    static double toDouble(const IdleNumber& n) { return n.value; }
    bool isNaN() const;
    bool isValid() const { return !isNaN(); }

    /// Same value; two NaNs count as equal.
    bool Equals(double other) const;
    bool Equals(const IdleNumber& other) const { return Equals(other.value); }
    bool operator==(const IdleNumber& other) const { return Equals(other.value); }
    bool operator==(double other) const { return Equals(other); }
    std::size_t GetHashCode() const;

    /// The display text (one decimal), made when first asked for and kept until the value changes.
    const std::string& ToString() const;
    /// With 2 or more decimals a text built afresh with that many (the amount is cut to two
    /// decimals first, so more than two never show); below 2 the cached text.
    std::string ToString(int decimalPoints) const;

    /// The display text of `amount` with `decimals` pattern decimals.
    static std::string displayText(double amount, int decimals);

    /// Makes the kept text before the record is written.
    void prepareForWrite() const { ToString(); }

    RAVELWICK_RECORD(IdleNumber, stringRepresentation, value)

private:
    /// Empty until asked for (a display text is never empty); a saved text is kept as read.
    mutable std::string stringRepresentation;
    double value;
};
