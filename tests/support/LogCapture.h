#pragma once
// Collects every log line written while it exists.
#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace testsupport
{

class LogCapture
{
public:
    struct Line
    {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    /// Whether any line (of at least `level`) contains the text.
    bool contains(std::string_view text, engine::LogLevel level = engine::LogLevel::Debug) const;
    size_t count(engine::LogLevel level) const;
    void clear() { _lines.clear(); }

private:
    int _sink;
    std::vector<Line> _lines;
};

} // namespace testsupport
