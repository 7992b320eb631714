#include "support/LogCapture.h"

namespace testsupport
{

LogCapture::LogCapture()
{
    _sink = engine::Log::addSink([this](engine::LogLevel, const std::string& line) { _lines.push_back(line); });
}

LogCapture::~LogCapture()
{
    engine::Log::removeSink(_sink);
}

bool LogCapture::contains(const std::string& text) const
{
    for (const auto& line : _lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace testsupport
