#include "engine/core/AtomicFile.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine
{

std::filesystem::path AtomicFile::temporaryFor(const std::filesystem::path& file)
{
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

bool AtomicFile::write(const std::filesystem::path& file, std::string_view content)
{
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path tmp = temporaryFor(file);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0)
    {
        ssize_t n = ::write(fd, data, left);
        if (n <= 0)
        {
            ::close(fd);
            std::filesystem::remove(tmp, ec);
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), file.c_str()) != 0)
    {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace engine
