#pragma once
// The engine's one random generator: integers in [min, max) and floats in [min, max] with both ends
// included. Seedable; tests can script the next draws.
#include <cstdint>
#include <deque>
#include <random>

namespace engine
{

class RandomSource
{
public:
    explicit RandomSource(uint32_t seed = std::random_device{}()) : _generator(seed) {}
    void seed(uint32_t s) { _generator.seed(s); }
    /// An integer in [min, max); min when the range is empty.
    int range(int min, int max);
    /// A float in [min, max].
    float range(float min, float max);
    /// The next draws return these values (clamped into the asked range) before the generator.
    void script(std::initializer_list<double> values) { _scripted.insert(_scripted.end(), values); }
    void clearScript() { _scripted.clear(); }

private:
    std::mt19937 _generator;
    std::deque<double> _scripted;
};

class Random
{
public:
    static int range(int min, int max);
    static float range(float min, float max);
    static float value() { return range(0.f, 1.f); }
};

} // namespace engine
