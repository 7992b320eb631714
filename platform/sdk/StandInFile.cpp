#include "platform/sdk/StandInFile.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform
{

bool StandInFile::read(const std::filesystem::path& file, const char* who,
                       const std::function<void(const nlohmann::json&)>& apply, const std::function<void()>& reset)
{
    if (file.empty())
        return false;
    nlohmann::json root;
    const std::string unreadable = std::string(who) + ": unreadable " + file.filename().string();
    const auto parse = [&](const std::string& text)
    {
        // Exceptions are switched off here, so bad JSON comes back as a discarded value and is
        // turned into the reason text; an empty text means the file was accepted.
        root = nlohmann::json::parse(text, nullptr, false);
        return root.is_discarded() ? unreadable + ": not JSON" : std::string();
    };
    if (!engine::AtomicFile::readGenerations(file, parse).loaded())
        return false;
    try
    {
        apply(root);
        return true;
    }
    catch (const nlohmann::json::exception& e)
    {
        // Reached when apply() meets a missing member or a wrong type; it may have filled some
        // fields by then, so reset() has to clear them.
        engine::Log::error(unreadable + ": " + e.what());
        reset();
        return false;
    }
}

bool StandInFile::write(const std::filesystem::path& file, std::string_view text, const char* who, bool& failing)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (engine::AtomicFile::write(file, text))
    {
        failing = false;
        return true;
    }
    // The order matters: while saving is off, exchange() is not reached and failing stays as it
    // was, so the first real failure afterwards is still logged.
    if (!engine::AtomicFile::savingOff() && !std::exchange(failing, true))
        engine::Log::error(std::string(who) + ": could not write " + file.filename().string() + " (" +
                           engine::AtomicFile::lastWriteError() + ")");
    return false;
}

bool StandInFile::append(const std::filesystem::path& file, std::string_view line)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // No link is followed and a pipe does not block; only a regular file is written.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    std::string text(line);
    text += '\n';
    // Checks the opened descriptor, not the path, so the answer holds for the very file being
    // written.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // write() may take only part of the text: of 10 bytes it may accept 6, and the next round
    // sends the other 4.
    for (size_t done = 0; ok && done < text.size();)
    {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    // close() comes first in the condition so that the descriptor is released even when writing
    // failed.
    return ::close(fd) == 0 && ok;
}

} // namespace platform
