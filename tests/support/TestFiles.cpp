/*
 * Resolves paths against the tests folder that the build passes in as RAVELWICK_TESTS_DIR, and
 * reads whole files.
 */
#include "support/TestFiles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport
{

std::filesystem::path testFile(const std::string& relative)
{
    return std::filesystem::path(RAVELWICK_TESTS_DIR) / relative;
}

std::string readTestFile(const std::string& relative)
{
    // Binary mode keeps line endings as stored, so comparisons are byte for byte.
    std::ifstream in(testFile(relative), std::ios::binary);
    if (!in)
        throw std::runtime_error("the test file " + testFile(relative).string() + " cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace testsupport
