#include "support/LogCapture.h"

namespace testsupport
{

LogCapture::LogCapture()
{
    _sink = engine::Log::addSink(
        [this](engine::LogLevel level, const std::string& text) {
            _lines.push_back({level, text});
        });
}

LogCapture::~LogCapture()
{
    engine::Log::removeSink(_sink);
}

bool LogCapture::contains(std::string_view text, engine::LogLevel level) const
{
    for (const Line& line : _lines)
        if (line.level >= level && line.text.find(text) != std::string::npos)
            return true;
    return false;
}

size_t LogCapture::count(engine::LogLevel level) const
{
    size_t n = 0;
    for (const Line& line : _lines)
        n += line.level == level ? 1 : 0;
    return n;
}

} // namespace testsupport
