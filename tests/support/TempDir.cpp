/*
 * Makes a uniquely named folder and deletes it in the destructor.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testing_support
{

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "ravelwick-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    // mkdtemp has replaced the X's in place, so pattern now holds the real name.
    _path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

} // namespace testing_support
