#pragma once
// Names for the cases of parameterised tests, so that a test reads as its case ("https_a_com",
// "Minus1p5") rather than as an index or the bytes of its parameter.
#include <string>
#include <string_view>

namespace testsupport
{

/// Letters and digits of the text kept, every other run of characters one '_' (none at either
/// end); "Empty" for a text with no letter or digit.
std::string caseName(std::string_view text);

/// A number as a name: "-" spelled "Minus", the decimal point "p" ("-1.5" -> "Minus1p5", 5e-324 ->
/// "4p94066eMinus324", infinity -> "inf").
std::string numberName(double value);

} // namespace testsupport
