/*
 * Checks how the platform layer describes the machine it runs on: the data folder, the system
 * language and the amount of memory. The rules are tested as functions of given text, such as
 * environment values, locale names or a meminfo listing, so their results do not depend on the
 * machine. Two tests use the real environment and compare values with each other instead of with
 * fixed numbers.
 */
#include "platform/device/DeviceInfo.h"
#include "platform/device/DataFolder.h"
#include "platform/device/MemoryInfo.h"
#include "platform/device/SystemLanguage.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using platform::DataFolder;
using platform::Language;
using platform::SystemLanguage;

// A null pointer stands for a variable that is not set, which is a different input from one set to
// an empty text.
struct FolderCase
{
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

// Names a case by its XDG_DATA_HOME alone, since HOME is the same in all of them. New cases need a
// different first value, or their test names collide.
std::string testName(const FolderCase& c)
{
    return c.xdgDataHome ? testsupport::caseName(c.xdgDataHome) : "Unset";
}

void PrintTo(const FolderCase& c, std::ostream* out)
{
    testsupport::printCase(out, testName(c),
                           {{"XDG_DATA_HOME", c.xdgDataHome}, {"HOME", c.home}, {"expected", c.expected}});
}

class DataFolderTest : public ::testing::TestWithParam<FolderCase>
{
};

TEST_P(DataFolderTest, FollowsTheXdgRules)
{
    EXPECT_EQ(DataFolder::resolve(GetParam().xdgDataHome, GetParam().home), GetParam().expected);
}

// The XDG rules treat an empty variable like an unset one and ignore relative paths, so the last
// three cases fall back to .local/share under HOME. The application's own folder is appended
// either way.
INSTANTIATE_TEST_SUITE_P(Cases, DataFolderTest,
                         ::testing::Values(FolderCase{"/x/data", "/home/u", "/x/data/ravelwick"},
                                           FolderCase{nullptr, "/home/u", "/home/u/.local/share/ravelwick"},
                                           FolderCase{"", "/home/u", "/home/u/.local/share/ravelwick"},
                                           FolderCase{"relative/data", "/home/u", "/home/u/.local/share/ravelwick"}),
                         [](const auto& c) { return testName(c.param); });

TEST(DataFolderOverrideTest, CommandLineFolderWinsUntilCleared)
{
    DataFolder::setOverride("/tmp/given-by-data-dir");
    EXPECT_EQ(DataFolder::path(), "/tmp/given-by-data-dir");
    // The override is static and outlasts this test, so it has to be cleared, or later tests in
    // the same process would get the folder set here.
    DataFolder::setOverride({});
    // Resolves the real variables in the same way, so the check holds whatever they contain.
    EXPECT_EQ(DataFolder::path(), DataFolder::resolve(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

struct LocaleCase
{
    const char* locale;
    Language language;
};

void PrintTo(const LocaleCase& c, std::ostream* out)
{
    testsupport::printCase(out, testsupport::caseName(c.locale),
                           {{"locale", c.locale}, {"language", SystemLanguage::name(c.language)}});
}

class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(SystemLanguageTest, MapsLocaleNames)
{
    EXPECT_EQ(SystemLanguage::fromLocale(GetParam().locale), GetParam().language) << GetParam().locale;
}

// The encoding and the "@latin" modifier do not matter, but the region does for Chinese: zh_CN and
// zh_TW give different languages. "C" and an empty name count as English, while a language code
// that is not known gives Unknown and not English.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemLanguageTest,
    ::testing::Values(LocaleCase{"de_DE.UTF-8", Language::German}, LocaleCase{"en_US", Language::English},
                      LocaleCase{"C", Language::English}, LocaleCase{"C.UTF-8", Language::English},
                      LocaleCase{"", Language::English}, LocaleCase{"pt_BR.UTF-8", Language::Portuguese},
                      LocaleCase{"zh_CN.UTF-8", Language::ChineseSimplified},
                      LocaleCase{"zh_TW.UTF-8", Language::ChineseTraditional},
                      LocaleCase{"sr_RS@latin", Language::SerboCroatian}, LocaleCase{"nb_NO", Language::Norwegian},
                      LocaleCase{"is", Language::Icelandic}, LocaleCase{"xx_YY", Language::Unknown}),
    [](const auto& c) { return testsupport::caseName(c.param.locale); });

TEST(SystemLanguageNameTest, NamesAndNumbersAreThePlatforms)
{
    EXPECT_EQ(SystemLanguage::name(Language::German), "German");
    EXPECT_EQ(SystemLanguage::name(Language::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(SystemLanguage::name(Language::Unknown), "Unknown");
    // Pins the numeric values, so adding or reordering enumerators must leave these numbers as
    // they are.
    EXPECT_EQ(static_cast<int>(Language::English), 10);
    EXPECT_EQ(static_cast<int>(Language::German), 15);
}

TEST(MemoryInfoTest, ParsesMeminfo)
{
    // The "kB" of meminfo are units of 1024 bytes, hence the factors below. Lines with other
    // names, such as SwapTotal, are passed over.
    const auto info = platform::MemoryInfo::parseMeminfo("MemTotal:       16303428 kB\n"
                                                         "MemFree:         1022348 kB\n"
                                                         "MemAvailable:    9345672 kB\n"
                                                         "SwapTotal:      2097148 kB\n");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->totalBytes, 16303428ULL * 1024);
    EXPECT_EQ(info->availableBytes, 9345672ULL * 1024);
    // 16303428 / 1024 is about 15921.3, and the fraction is cut off.
    EXPECT_EQ(info->totalMegabytes(), 15921u);

    // Old kernels have no MemAvailable: the free memory stands in.
    EXPECT_EQ(platform::MemoryInfo::parseMeminfo("MemTotal: 100 kB\nMemFree: 40 kB\n")->availableBytes, 40u * 1024);
    // With neither a total nor a free amount the result is an empty optional, not a MemoryInfo
    // full of zeros.
    EXPECT_FALSE(platform::MemoryInfo::parseMeminfo("SwapTotal: 1 kB\n"));
}

TEST(MemoryInfoTest, ThisMachineReportsItsMemoryAndNames)
{
    const auto info = platform::MemoryInfo::read();
    EXPECT_GT(info.totalBytes, 0u);
    EXPECT_LE(info.availableBytes, info.totalBytes);
    // Compares the total because it holds still between two readings; the available amount may
    // change from one to the next.
    EXPECT_EQ(platform::DeviceInfo::systemMemoryMegabytes(), static_cast<int>(info.totalMegabytes()));
    EXPECT_FALSE(platform::DeviceInfo::deviceModel().empty());
    EXPECT_FALSE(platform::DeviceInfo::operatingSystem().empty());
}

} // namespace
