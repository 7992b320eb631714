// The main of every test program. The environment that the tests need is set here, not by ctest,
// so that a test program run by hand behaves the same.
#include "support/SanitizerOptions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

extern "C"
{
    // Read by the sanitizer runtimes before main.
    const char* __asan_default_options()
    {
        return testsupport::kAsanOptions;
    }
    const char* __ubsan_default_options()
    {
        return testsupport::kUbsanOptions;
    }
    const char* __lsan_default_suppressions()
    {
        return testsupport::kLeakSuppressions;
    }
}

// Every test program checks its own names: a parameterised case is named by its case, never by
// the index gtest gives a case of a suite without a name generator ("/0", "/1").
TEST(TestNames, EveryParameterisedCaseIsNamedByItsCase)
{
    const ::testing::UnitTest& program = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < program.total_test_suite_count(); ++i)
    {
        const ::testing::TestSuite& suite = *program.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j)
        {
            const ::testing::TestInfo& test = *suite.GetTestInfo(j);
            if (!test.value_param())
                continue;
            const std::string name = test.name();
            const std::string last = name.substr(name.rfind('/') + 1);
            EXPECT_FALSE(std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isdigit(c); }))
                << suite.name() << "." << name << " is named by its index";
        }
    }
}

int main(int argc, char** argv)
{
    // No display and no sound card on test machines: SDL's offscreen and dummy drivers.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
