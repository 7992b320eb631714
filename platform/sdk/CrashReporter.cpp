/*
 * Turns log lines and direct notifications into JSON lines in a data file. start() checks the key
 * and registers a log sink, whose non-zero id also serves as the started flag; the destructor
 * removes the sink. Sink and notify() both end in report(), which filters by level, masks the key
 * and writes.
 */
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/StandInFile.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace platform
{
namespace
{
const char* levelName(engine::LogLevel level)
{
    switch (level)
    {
    case engine::LogLevel::Debug:
        return "debug";
    case engine::LogLevel::Info:
        return "info";
    case engine::LogLevel::Warning:
        return "warning";
    case engine::LogLevel::Error:
        return "error";
    }
    return "?";
}

// The secret must not be empty: an empty one is found at every position and the loop would not
// end. report() meets this because it runs only after start() has stored a valid key. The search
// resumes at the inserted stars, which cannot match a hexadecimal key.
std::string masked(std::string text, const std::string& secret)
{
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
        text.replace(at, secret.size(), "***");
    return text;
}
} // namespace

CrashReporter::~CrashReporter()
{
    // The sink captures this object, so it must not stay registered after destruction.
    if (_sink != 0)
        engine::Log::removeSink(_sink);
}

CrashReporter& CrashReporter::instance()
{
    return instanceOf<CrashReporter>();
}

bool CrashReporter::isValidKey(const std::string& apiKey)
{
    if (apiKey.size() != kKeyLength)
        return false;
    for (unsigned char c : apiKey)
        if (!std::isxdigit(c))
            return false;
    return true;
}

SdkResult CrashReporter::start(const std::string& apiKey)
{
    if (isStarted())
        return SdkResult::refused("the crash reporter is already started");
    if (apiKey.empty())
        return SdkResult::refused("no API key given");
    if (!isValidKey(apiKey))
        return SdkResult::refused("the API key must be 32 hexadecimal digits");
    // Stored before the sink is added, so the first line reported already has a key to mask.
    _key = apiKey;
    _sink =
        engine::Log::addSink([this](engine::LogLevel level, const std::string& message) { report(level, message); });
    return SdkResult::success();
}

void CrashReporter::notify(const std::string& message)
{
    if (isStarted())
        report(engine::LogLevel::Error, message);
}

// The level test relies on LogLevel values rising with severity. While one report is being
// written, further ones are dropped, including those from notify().
void CrashReporter::report(engine::LogLevel level, const std::string& message)
{
    // A failure to write is not logged: that line would come back here.
    if (level < _minimum || _reporting)
        return;
    const std::filesystem::path file = dataFile(kFileName);
    if (file.empty())
        return;
    _reporting = true;
    nlohmann::json j{{"time", owner().clock().utcNowTicks()},
                     {"level", levelName(level)},
                     {"message", masked(message, _key)},
                     {"userId", _userId}};
    // The replace handler swaps invalid UTF-8 for a replacement character. The default handler
    // would throw on such a message, and _reporting would stay true and block every later report.
    StandInFile::append(file, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    _reporting = false;
}

} // namespace platform
