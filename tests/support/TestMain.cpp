// The main of every test program. The environment that the tests need is set here, not by ctest,
// so that a test program run by hand behaves the same.
#include <cstdlib>
#include <gtest/gtest.h>

extern "C"
{
    // Read by the sanitizer runtimes before main.
    const char* __asan_default_options()
    {
        return "detect_leaks=1:strict_string_checks=1";
    }
    const char* __ubsan_default_options()
    {
        return "print_stacktrace=1:halt_on_error=1";
    }
    // SDL, its video, audio and font stack and the system libraries behind them keep allocations
    // until exit; every leak of our own code stays reported.
    const char* __lsan_default_suppressions()
    {
        return "leak:libSDL2\nleak:libSDL2_ttf\nleak:libSDL2_image\nleak:libSDL2_mixer\nleak:libfreetype\n"
               "leak:libfontconfig\nleak:libharfbuzz\nleak:libdbus\nleak:libX11\nleak:libpulse\nleak:libasound\n";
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
