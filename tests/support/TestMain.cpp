// The main of every test program. The environment that the tests need is set here, not by ctest,
// so that a test program run by hand behaves the same.
#include "support/SanitizerOptions.h"

#include <cstdlib>
#include <gtest/gtest.h>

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

int main(int argc, char** argv)
{
    // No display and no sound card on test machines: SDL's offscreen and dummy drivers.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
