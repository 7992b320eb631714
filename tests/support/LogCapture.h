#pragma once
// Collects every log line written while it exists. A capture made with ErrorLines::FailTheTest
// (the in-scene fixtures' capture) fails the running test, when it ends, on every error line that no
// check read: an error that a test provokes on purpose is read by the check that looks for it
// (contains, count or errors), every other error line is a fault of the code under test.
#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace testsupport
{

enum class ErrorLines
{
    Ignored,
    FailTheTest
};

class LogCapture
{
public:
    struct Line
    {
        engine::LogLevel level;
        std::string text;
        bool read = false;
    };

    explicit LogCapture(ErrorLines errorLines = ErrorLines::Ignored);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    /// Whether any line (of at least `level`) contains the text; the lines it finds count as read.
    bool contains(std::string_view text, engine::LogLevel level = engine::LogLevel::Debug) const;
    /// The number of lines containing the text; they count as read.
    size_t linesWith(std::string_view text) const;
    /// The number of lines of exactly `level`; they count as read.
    size_t count(engine::LogLevel level) const;
    /// The texts of the error lines so far; they count as read.
    std::vector<std::string> errors() const;
    /// Forgets the lines so far; error lines nobody read are still reported at the end.
    void clear();
    /// Error lines containing the text are not reported: for what a stand-in scene lacks by design
    /// (say why where it is called). Everything else still fails the test.
    void allow(std::string text) { _allowed.push_back(std::move(text)); }

private:
    std::vector<std::string> unreadErrors() const;

    ErrorLines _errorLines;
    int _sink;
    mutable std::vector<Line> _lines;
    std::vector<std::string> _clearedUnread;
    std::vector<std::string> _allowed;
};

} // namespace testsupport
