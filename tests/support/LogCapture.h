#pragma once
// Collects every line written to engine::Log while it lives.
#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace testsupport
{

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    /// True when some line contains the text.
    bool contains(const std::string& text) const;

private:
    int _sink;
    std::vector<std::string> _lines;
};

} // namespace testsupport
