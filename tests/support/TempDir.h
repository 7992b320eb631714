#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <filesystem>

namespace testing_support
{

class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace testing_support
