#pragma once
// Files kept with the tests in the source tree (golden files of formats), read by their path below
// the tests' folder, for example "golden/saves/Game_save_1.2.json".
#include <filesystem>
#include <string>

namespace testsupport
{

std::filesystem::path testFile(const std::string& relative);
/// The whole file; throws when it cannot be read, as a test without its golden file proves nothing.
std::string readTestFile(const std::string& relative);

} // namespace testsupport
