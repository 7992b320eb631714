#pragma once
// A parsed JSON text (a server answer, a data file) that keeps its members in the order of the text
// and their value types. Parsing never throws: a malformed text gives a document that is not ok(),
// whose error() names the position, and whose root() is empty.
#include "platform/json/JsonValue.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform
{

class JsonDocument
{
public:
    JsonDocument() = default;
    static JsonDocument parse(std::string_view text);

    bool ok() const { return _root != nullptr; }
    const std::string& error() const { return _error; }
    /// Views into the document stay valid when the document is moved.
    JsonValue root() const { return JsonValue(_root.get()); }

    /// The text without any white space outside string values; texts inside strings are kept
    /// exactly, escapes included. The text is not checked for being valid JSON.
    static std::string minify(std::string_view text);

private:
    std::unique_ptr<nlohmann::ordered_json> _root;
    std::string _error;
};

} // namespace platform
