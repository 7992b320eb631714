/*
 * Keeps log lines and remembers which of them a check has looked at. The sink appends to _lines,
 * the query methods mark what they match as read, and the destructor reports the error lines left
 * over if asked to.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace testsupport
{

LogCapture::LogCapture(ErrorLines errorLines) : _errorLines(errorLines)
{
    // The sink holds `this`, so the object must stay at its address until the sink is removed.
    _sink = engine::Log::addSink(
        [this](engine::LogLevel level, const std::string& text) {
            _lines.push_back({level, text});
        });
}

LogCapture::~LogCapture()
{
    // Removed first, so that nothing is appended while the leftover lines are gone through.
    engine::Log::removeSink(_sink);
    if (_errorLines != ErrorLines::FailTheTest)
        return;
    for (const std::string& text : unreadErrors())
    {
        bool allowed = false;
        for (const std::string& part : _allowed)
            allowed = allowed || text.find(part) != std::string::npos;
        if (!allowed)
            ADD_FAILURE() << "unexpected error line: " << text;
    }
}

bool LogCapture::contains(std::string_view text, engine::LogLevel level) const
{
    bool found = false;
    // Does not stop at the first match: each matching line has to be marked, or a repeated error
    // would still fail the test.
    for (Line& line : _lines)
        if (line.level >= level && line.text.find(text) != std::string::npos)
            found = line.read = true;
    return found;
}

size_t LogCapture::linesWith(std::string_view text) const
{
    size_t n = 0;
    for (Line& line : _lines)
        if (line.text.find(text) != std::string::npos)
        {
            line.read = true;
            ++n;
        }
    return n;
}

size_t LogCapture::count(engine::LogLevel level) const
{
    size_t n = 0;
    for (Line& line : _lines)
        if (line.level == level)
            ++n, line.read = true;
    return n;
}

std::vector<std::string> LogCapture::errors() const
{
    std::vector<std::string> texts;
    for (Line& line : _lines)
        if (line.level == engine::LogLevel::Error)
            texts.push_back(line.text), line.read = true;
    return texts;
}

void LogCapture::clear()
{
    // Has to come before the lines are dropped. unreadErrors() starts with those kept from earlier
    // calls, so they add up over several clears.
    _clearedUnread = unreadErrors();
    _lines.clear();
}

std::vector<std::string> LogCapture::unreadErrors() const
{
    std::vector<std::string> texts = _clearedUnread;
    for (const Line& line : _lines)
        if (line.level == engine::LogLevel::Error && !line.read)
            texts.push_back(line.text);
    return texts;
}

} // namespace testsupport
