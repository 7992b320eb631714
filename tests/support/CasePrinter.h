#pragma once
// What gtest prints for the case of a parameterised test in its failure lines ("where GetParam() =
// ..."): the case's name and its key fields, not the bytes of its struct. Each case struct gets a
// PrintTo beside it, in its own namespace where gtest finds it, made of one call:
//
//     void PrintTo(const PriceCase& c, std::ostream* out)
//     {
//         testsupport::printCase(out, c.name, {{"cards", c.cards}, {"balance", c.balance}});
//     }
//
// which prints: CommonOneShort {cards: 10, balance: 24}
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace testsupport
{

/// One field of a printed case: its label and its value as gtest prints a value (texts quoted,
/// containers element by element).
struct CaseField
{
    template <typename T>
    CaseField(std::string_view name, const T& shown) : label(name), value(::testing::PrintToString(shown))
    {
    }

    std::string_view label;
    std::string value;
};

/// Writes "NAME {LABEL: VALUE, ...}", or the name alone when there are no fields.
void printCase(std::ostream* out, std::string_view name, std::initializer_list<CaseField> fields = {});

} // namespace testsupport
