#pragma once
// The text of a JSON parse error without the excerpt of the input that nlohmann puts into it, so
// that an error about a file holding secrets can be logged.
#include <nlohmann/json.hpp>

#include <string>

namespace platform
{

class JsonParseError
{
public:
    /// "malformed JSON: parse error at line 1, column 5: syntax error while parsing value - ..."
    static std::string describe(const nlohmann::json::parse_error& e);
};

} // namespace platform
