#pragma once
// A throttle for per-frame work: tick() is true at most once per tickDuration of game time. The
// first true comes between one and two durations after construction (a random offset spreads the
// work of many owners over the frames).
class TickTimer
{
public:
    explicit TickTimer(float duration);

    bool tick();

    float tickDuration;

private:
    float lastTickTime;
};
