#pragma once
// Stand-in of the crash-reporting SDK. Started with the app's API key (32 hexadecimal digits), it
// listens to the engine log and appends a report for every line at or above its minimum level to a
// file of the data folder, one JSON object per line. The key is never logged nor written, and is
// masked in any reported line that quotes it.
#include "engine/core/Log.h"
#include "platform/sdk/SdkModule.h"
#include "platform/sdk/SdkResult.h"

#include <string>

namespace platform
{

class CrashReporter : public SdkModule
{
public:
    static constexpr const char* kFileName = "sdk-crash-reports.jsonl";
    static constexpr size_t kKeyLength = 32;

    ~CrashReporter() override;
    static CrashReporter& instance();

    /// Refused for an empty key or one that is not 32 hexadecimal digits; a second start is refused.
    SdkResult start(const std::string& apiKey);
    bool isStarted() const { return _sink != 0; }
    /// Only log lines at or above `level` are reported (the default reports warnings and errors).
    void setMinimumLevel(engine::LogLevel level) { _minimum = level; }
    /// Reports errors only.
    void reportErrorsOnly() { setMinimumLevel(engine::LogLevel::Error); }
    engine::LogLevel minimumLevel() const { return _minimum; }
    /// Reports `message` as an error (also what an unhandled failure does); ignored until started.
    void notify(const std::string& message);
    void setUserId(std::string userId) { _userId = std::move(userId); }
    const std::string& userId() const { return _userId; }

    static bool isValidKey(const std::string& apiKey);

private:
    void report(engine::LogLevel level, const std::string& message);

    int _sink = 0;
    std::string _key;
    engine::LogLevel _minimum = engine::LogLevel::Warning;
    std::string _userId;
    bool _reporting = false;
};

} // namespace platform
