/*
 * Parses JSON text into a tree that the document owns, with failures kept as an error text, and
 * separately strips white space from a text without parsing it.
 */
#include "platform/json/JsonDocument.h"

#include "platform/json/JsonParseError.h"

namespace platform
{

JsonDocument JsonDocument::parse(std::string_view text)
{
    JsonDocument document;
    try
    {
        // The root is set only after the parse has succeeded, so after a failure it stays null and
        // ok() is false.
        document._root =
            std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::parse(text.begin(), text.end()));
    }
    catch (const nlohmann::ordered_json::parse_error& e)
    {
        document._error = JsonParseError::describe(e);
    }
    catch (const std::exception&)
    {
        // Reached for the library's other exceptions, such as a number too large for a double.
        document._error = "malformed JSON";
    }
    return document;
}

std::string JsonDocument::minify(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (const char c : text)
    {
        if (inString)
        {
            out += c;
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')
            continue;
        if (c == '"')
            inString = true;
        out += c;
    }
    return out;
}

} // namespace platform
