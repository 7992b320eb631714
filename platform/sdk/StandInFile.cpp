#include "platform/sdk/StandInFile.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace platform
{

bool StandInFile::read(const std::filesystem::path& file, const char* who,
                       const std::function<void(const nlohmann::json&)>& apply, const std::function<void()>& reset)
{
    if (file.empty())
        return false;
    std::optional<std::string> text = engine::AtomicFile::read(file);
    if (!text)
        return false;
    try
    {
        apply(nlohmann::json::parse(*text));
        return true;
    }
    catch (const nlohmann::json::exception& e)
    {
        engine::Log::error(std::string(who) + ": unreadable " + file.filename().string() + ": " + e.what());
        reset();
        return false;
    }
}

} // namespace platform
