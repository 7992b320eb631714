#pragma once
// The scale between rectangle units and world units, measured once per run on the object
// "DebugObject" (a rectangle whose centre sits at half its size from the world origin):
// a rectangle width in world units is its width / GetXScale(), a height / GetYScale().
class Local2WorldCalculator
{
public:
    static constexpr const char* kDebugObject = "DebugObject";

    static float GetXScale();
    static float GetYScale();

private:
    struct Scale
    {
        float xScale = 1.f;
        float yScale = 1.f;
        bool needInitialization = true;
    };
    static Scale& scale();
    /// Measures when not yet measured; without a usable "DebugObject" the scale stays 1 and is
    /// measured again on the next call.
    static Scale& measured();
};
