/*
 * Reduces nlohmann's parse error text to position and reason by cutting the quoted input out of
 * it.
 */
#include "platform/json/JsonParseError.h"

namespace platform
{

std::string JsonParseError::describe(const nlohmann::json::parse_error& e)
{
    std::string message = e.what();
    if (const auto start = message.find("parse error"); start != std::string::npos)
        message.erase(0, start);
    const std::string excerpt = "; last read: '";
    if (const auto cut = message.find(excerpt); cut != std::string::npos)
    {
        // The last match is taken because the excerpt may itself contain these words; the + 1
        // skips the closing quote and keeps "; expected ...".
        const auto expected = message.rfind("'; expected ");
        const std::string tail = expected != std::string::npos && expected > cut ? message.substr(expected + 1) : "";
        message = message.substr(0, cut) + tail;
    }
    return "malformed JSON: " + message;
}

} // namespace platform
