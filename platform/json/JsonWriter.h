#pragma once
// Streams JSON text: objects, arrays, keys and values, pretty-printed with two spaces per level
// (members and elements on their own lines) or compact. Numbers are written so that they read back
// to the same value in their own type: a float as the shortest text of the float, a double as the
// shortest text of the double. NaN and infinities are never written: the largest finite value of
// the same type and sign takes their place. Texts that are not valid UTF-8 have each bad byte
// replaced by U+FFFD, so that what is written can always be read again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

class JsonWriter
{
public:
    static constexpr int kIndent = 2;

    explicit JsonWriter(bool pretty = true) : _pretty(pretty) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    /// The name of the next member; only inside an object, before its value.
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool flag);
    void value(int number) { value(static_cast<int64_t>(number)); }
    void value(int64_t number);
    void value(uint64_t number);
    void value(double number);
    void value(float number);
    /// The number in plain decimal notation with exactly `decimals` digits after the point (0 to
    /// 17), no exponent: the exact value rounded, a tie going to the even neighbour (0.125 with 2
    /// decimals is "0.12").
    void fixedValue(double number, int decimals);
    void null();

    const std::string& text() const { return _out; }
    std::string take() { return std::move(_out); }

    static std::string formatDouble(double number);
    static std::string formatFloat(float number);
    static std::string formatFixed(double number, int decimals);
    /// Appends the text as a quoted JSON string.
    static void appendQuoted(std::string& out, std::string_view text);

private:
    struct Level
    {
        bool object;
        int count;
    };
    void beforeValue();
    void open(char bracket, bool object);
    void close(char bracket);
    void newline();

    std::string _out;
    std::vector<Level> _levels;
    bool _pretty;
    bool _afterKey = false;
};

} // namespace platform
