#pragma once
// The sanitizer settings of the test programs; the game binary that tests start gets the same.
namespace testsupport
{

inline constexpr const char* kAsanOptions = "detect_leaks=1:strict_string_checks=1";
inline constexpr const char* kUbsanOptions = "print_stacktrace=1:halt_on_error=1";
// SDL, its video, audio and font stack and the system libraries behind them keep allocations
// until exit; every leak of our own code stays reported.
inline constexpr const char* kLeakSuppressions =
    "leak:libSDL2\nleak:libSDL2_ttf\nleak:libSDL2_image\nleak:libSDL2_mixer\nleak:libfreetype\n"
    "leak:libfontconfig\nleak:libharfbuzz\nleak:libdbus\nleak:libX11\nleak:libpulse\nleak:libasound\n";

} // namespace testsupport
