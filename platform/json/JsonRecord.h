#pragma once
// Records to and from JSON text. A record lists its persistent fields with RAVELWICK_RECORD
// (JsonFields.h); its members are written under their field names in declaration order,
// pretty-printed. Any value JsonCodec knows can be the top level, so a std::vector of records reads
// and writes the same way.
//
// Reading: a member missing from the text keeps the value the target already has (the
// constructor's, for a fresh record); unknown members are ignored; malformed text or a member of the
// wrong type is refused with the member's path, and the target is then left untouched.
#include "platform/json/JsonCodec.h"
#include "platform/json/JsonStatus.h"

#include <string>
#include <string_view>

namespace platform
{

class JsonRecord
{
public:
    template <class T> static std::string write(const T& value) { return writeWith(value, true); }
    /// The same without any white space between tokens.
    template <class T> static std::string writeCompact(const T& value) { return writeWith(value, false); }

    template <class T> static JsonStatus read(std::string_view text, T& value)
    {
        nlohmann::json parsed;
        if (JsonStatus status = parse(text, parsed); !status)
            return status;
        T result = value;
        jsoncodec::ReadError error;
        if (!jsoncodec::read(parsed, result, error))
            return JsonStatus::failure(error.describe());
        value = std::move(result);
        return JsonStatus::success();
    }

    /// Parses text without letting an exception escape; the error names the position, not the text.
    static JsonStatus parse(std::string_view text, nlohmann::json& out);

private:
    template <class T> static std::string writeWith(const T& value, bool pretty)
    {
        JsonWriter writer(pretty);
        jsoncodec::write(writer, value);
        return writer.take();
    }
};

} // namespace platform
