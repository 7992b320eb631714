/*
 * Makes a randomly named folder, fills it on request and deletes it in the destructor.
 */
#include "support/ScratchFolder.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace testsupport
{

ScratchFolder::ScratchFolder()
{
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        auto candidate = std::filesystem::temp_directory_path() / ("ravelwick-test-" + std::to_string(device()));
        // create_directory returns false for a folder that already exists, so a name in use leads
        // to another try.
        if (std::filesystem::create_directory(candidate))
        {
            _path = candidate;
            return;
        }
    }
    throw std::runtime_error("no scratch folder could be made");
}

ScratchFolder::~ScratchFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

std::filesystem::path ScratchFolder::write(const std::string& name, const std::string& content) const
{
    const auto file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    return file;
}

} // namespace testsupport
