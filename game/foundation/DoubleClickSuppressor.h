#pragma once
// The global click debounce: one accepted click anywhere refuses every other click for half a
// second of game time (the engine's scaled clock). The stored time starts at 0, so clicks within
// the first 0.5 s of game time are refused too.
class DoubleClickSuppressor
{
public:
    static constexpr float suppressTime = 0.5f;

    /// True when the click is to be ignored; an accepted click stores the time, a refused one not.
    static bool suppress();
    bool suppressIntern();

    /// The one instance of the running game, made on first use.
    static DoubleClickSuppressor& instance();

private:
    float _lastTime = 0.f;
};
