/*
 * Builds JSON text in one growing string, with a stack of the open objects and arrays and the
 * count of members written in each. Values, keys and opening brackets first pass through
 * beforeValue(), which decides on comma and line break from that count and from whether a key has
 * just been written. Callers must pair begin and end calls and follow each key with one value; the
 * order is not checked.
 */
#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform
{

namespace
{

template <class F> F finiteOrLargest(F number)
{
    if (std::isfinite(number))
        return number;
    const F largest = std::numeric_limits<F>::max();
    // signbit() also reads the sign of a NaN, for which a comparison with 0 would be false either
    // way.
    return std::signbit(number) ? -largest : largest;
}

/// Shortest text that reads back to the same value of F; always with a fraction or an exponent, so
/// that it reads as a floating-point number (and -0.0 keeps its sign).
template <class F> std::string formatFloating(F number)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, finiteOrLargest(number));
    std::string text(buffer, result.ptr);
    // to_chars writes 1.0 as "1", which becomes "1.0" here; "1e+22" already has its exponent and
    // stays.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

/// Length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not one.
size_t utf8SequenceLength(std::string_view s)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    // Reads the first byte unchecked, so the text must not be empty.
    const unsigned char lead = byte(0);
    size_t length = 0;
    uint32_t codePoint = 0;
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only start overlong forms, and F5 upwards lies beyond U+10FFFF, so none of
    // them is accepted as a lead byte. C3 A9 gives 3 here, then (3 << 6) | 0x29 = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, codePoint = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, codePoint = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, codePoint = lead & 0x07;
    else
        return 0;
    if (s.size() < length)
        return 0;
    for (size_t i = 1; i < length; ++i)
    {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // Two-byte overlong forms are already excluded by the lead byte. ED A0 80 decodes to 0xD800
    // and is refused as a surrogate.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF)
        return 0;
    return length;
}

void appendEscaped(std::string& out, char c)
{
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c)
    {
    case '"':
        out += "\\\"";
        break;
    case '\\':
        out += "\\\\";
        break;
    case '\b':
        out += "\\b";
        break;
    case '\f':
        out += "\\f";
        break;
    case '\n':
        out += "\\n";
        break;
    case '\r':
        out += "\\r";
        break;
    case '\t':
        out += "\\t";
        break;
    default:
        if (static_cast<unsigned char>(c) < 0x20)
        {
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        }
        else
            out += c;
    }
}

} // namespace

std::string JsonWriter::formatDouble(double number)
{
    return formatFloating(number);
}

std::string JsonWriter::formatFloat(float number)
{
    return formatFloating(number);
}

std::string JsonWriter::formatFixed(double number, int decimals)
{
    // The largest double has 309 digits before the point.
    char buffer[340];
    // The clamp bounds the text to a sign, 309 digits, the point and 17 decimals, 328 characters,
    // which fits the buffer.
    const int places = decimals < 0 ? 0 : (decimals > 17 ? 17 : decimals);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, finiteOrLargest(number), std::chars_format::fixed, places);
    return std::string(buffer, result.ptr);
}

void JsonWriter::appendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (size_t i = 0; i < text.size();)
    {
        const size_t length = utf8SequenceLength(text.substr(i));
        if (length == 0)
        {
            // One byte is replaced and the scan resumes at the next: E2 82 41 gives two U+FFFD and
            // then 'A'.
            out += "\xEF\xBF\xBD";
            ++i;
        }
        else if (length == 1)
            appendEscaped(out, text[i++]);
        else
        {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    out += '"';
}

void JsonWriter::newline()
{
    if (!_pretty)
        return;
    _out += '\n';
    _out.append(_levels.size() * kIndent, ' ');
}

void JsonWriter::beforeValue()
{
    // The key has already counted the member and written its comma, so the value follows on the
    // same line.
    if (_afterKey)
    {
        _afterKey = false;
        return;
    }
    if (_levels.empty())
        return;
    if (_levels.back().count++ > 0)
        _out += ',';
    newline();
}

void JsonWriter::open(char bracket, bool object)
{
    beforeValue();
    _out += bracket;
    // Pushed after beforeValue(), so that the bracket counts as a member of the enclosing level.
    _levels.push_back({object, 0});
}

void JsonWriter::close(char bracket)
{
    const bool hadMembers = !_levels.empty() && _levels.back().count > 0;
    // Popped before the line break, so that the closing bracket is indented like the line that
    // opened it. A level without members gets no break and stays "{}" or "[]".
    if (!_levels.empty())
        _levels.pop_back();
    if (hadMembers)
        newline();
    _out += bracket;
}

void JsonWriter::beginObject()
{
    open('{', true);
}
void JsonWriter::endObject()
{
    close('}');
}
void JsonWriter::beginArray()
{
    open('[', false);
}
void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::key(std::string_view name)
{
    beforeValue();
    appendQuoted(_out, name);
    _out += _pretty ? ": " : ":";
    _afterKey = true;
}

void JsonWriter::value(std::string_view text)
{
    beforeValue();
    appendQuoted(_out, text);
}

void JsonWriter::value(bool flag)
{
    beforeValue();
    _out += flag ? "true" : "false";
}

void JsonWriter::value(int64_t number)
{
    beforeValue();
    _out += std::to_string(number);
}

void JsonWriter::value(uint64_t number)
{
    beforeValue();
    _out += std::to_string(number);
}

void JsonWriter::value(double number)
{
    beforeValue();
    _out += formatDouble(number);
}

void JsonWriter::value(float number)
{
    beforeValue();
    _out += formatFloat(number);
}

void JsonWriter::fixedValue(double number, int decimals)
{
    beforeValue();
    _out += formatFixed(number, decimals);
}

void JsonWriter::null()
{
    beforeValue();
    _out += "null";
}

} // namespace platform
