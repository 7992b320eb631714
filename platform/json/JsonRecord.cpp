/*
 * Turns the exceptions of nlohmann's parser into a JsonStatus and leaves the target as it was on
 * failure.
 */
#include "platform/json/JsonRecord.h"

#include "platform/json/JsonParseError.h"

namespace platform
{

JsonStatus JsonRecord::parse(std::string_view text, nlohmann::json& out)
{
    try
    {
        out = nlohmann::json::parse(text.begin(), text.end());
        return JsonStatus::success();
    }
    catch (const nlohmann::json::parse_error& e)
    {
        return JsonStatus::failure(JsonParseError::describe(e));
    }
    catch (const std::exception&)
    {
        // A number too large for a double, for one, arrives as out_of_range and not as
        // parse_error.
        return JsonStatus::failure("malformed JSON");
    }
}

} // namespace platform
