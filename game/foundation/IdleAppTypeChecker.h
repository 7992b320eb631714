#pragma once
// Which app of the shared code base this build is. Nothing in the game branches on it.
#include <string>

class IdleAppTypeChecker
{
public:
    static std::string getAppType() { return "Ravelwick"; }
    static bool isRavelwickAppType() { return true; }
    static bool isTarnbeckAppType() { return false; }
    /// Writes "This project build Ravelwick" to the plain debug log.
    static void logStatus();
};
