#include "engine/core/Guard.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace engine
{

void logCurrentException(std::string_view what) noexcept
{
    try
    {
        try
        {
            throw;
        }
        catch (const std::exception& e)
        {
            Log::error("exception in " + std::string(what) + ": " + e.what());
        }
        catch (...)
        {
            Log::error("exception in " + std::string(what) + ": an exception that is no std::exception");
        }
    }
    catch (...)
    {
        // Logging itself failed (out of memory): nothing more can be said.
    }
}

} // namespace engine
