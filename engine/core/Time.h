#pragma once
// Game time: scaled by the time scale, advanced by the frame loop; unscaled time is real frame
// time. During fixed steps deltaTime() is the fixed step length.
#include <cstdint>

namespace engine
{

/// The engine's time values, owned by the Engine and read through Time.
struct TimeState
{
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double timeScale = 1.0;
    int64_t frameCount = 0;
    /// How often the app came back from a pause (the frames' real time leaves the pause out).
    int64_t resumeCount = 0;
    bool inFixedStep = false;
};

class Time
{
public:
    static double deltaTime();
    static double unscaledDeltaTime();
    static double fixedDeltaTime();
    /// Game seconds since start-up (scaled).
    static double time();
    static double unscaledTime();
    static double timeScale();
    static void setTimeScale(double scale);
    static int64_t frameCount();
    /// Real seconds since start-up (the unscaled frame times added up).
    static double realtimeSinceStartup();
    /// How often the app came back from a pause so far.
    static int64_t resumeCount();
};

} // namespace engine
