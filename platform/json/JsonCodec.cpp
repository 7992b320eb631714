#include "platform/json/JsonCodec.h"

namespace platform::jsoncodec
{

// The paths are joined by appending, not with operator+ on a literal: GCC 12's optimiser warns
// falsely (-Wrestrict) about the insert that operator+ makes of it.
void ReadError::prependMember(std::string_view name)
{
    std::string joined(name);
    if (!path.empty() && path.front() != '[')
        joined += '.';
    joined += path;
    path = std::move(joined);
}

void ReadError::prependIndex(size_t index)
{
    std::string joined = "[";
    joined += std::to_string(index);
    joined += ']';
    if (!path.empty() && path.front() != '[')
        joined += '.';
    joined += path;
    path = std::move(joined);
}

std::string ReadError::describe() const
{
    if (path.empty())
        return problem;
    std::string text = "member '";
    text += path;
    text += "': ";
    text += problem;
    return text;
}

std::string kindOf(const nlohmann::json& j)
{
    switch (j.type())
    {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    case nlohmann::json::value_t::number_float:
        return "a number with a fraction";
    default:
        return "an unknown value";
    }
}

bool fail(ReadError& error, std::string problem)
{
    error.problem = std::move(problem);
    return false;
}

bool failExpected(ReadError& error, std::string_view expected, const nlohmann::json& found)
{
    std::string problem = "expected ";
    problem += expected;
    problem += ", found ";
    problem += kindOf(found);
    return fail(error, std::move(problem));
}

std::optional<float> toFloat(double number)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Half a unit in the last place above the largest float: everything below rounds down to it.
    const double roundsToLargest = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    const double magnitude = std::fabs(number);
    if (magnitude <= kLargest)
        return static_cast<float>(number);
    if (magnitude < roundsToLargest)
        return static_cast<float>(std::copysign(kLargest, number));
    return std::nullopt;
}

} // namespace platform::jsoncodec
