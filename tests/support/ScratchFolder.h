#pragma once
// A fresh, empty folder under the system's temporary folder, removed with everything in it when the
// object goes out of scope.
#include <filesystem>
#include <string>

namespace testsupport
{

class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }
    /// Writes a file (creating its folders) and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path _path;
};

} // namespace testsupport
