/*
 * Answers draws from the script while it holds values and from the generator after that; the
 * static calls forward to the current engine's source.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine
{

int RandomSource::range(int min, int max)
{
    // An empty range answers before the script is read, so it uses up no scripted value.
    if (max <= min)
        return min;
    if (!_scripted.empty())
    {
        int v = static_cast<int>(_scripted.front());
        _scripted.pop_front();
        // Since max is excluded, a scripted 7 in [0, 5) becomes 4.
        return std::clamp(v, min, max - 1);
    }
    return std::uniform_int_distribution<int>(min, max - 1)(_generator);
}

float RandomSource::range(float min, float max)
{
    if (max < min)
        std::swap(min, max);
    if (!_scripted.empty())
    {
        float v = static_cast<float>(_scripted.front());
        _scripted.pop_front();
        return std::clamp(v, min, max);
    }
    // Both ends included: draw on a closed grid of 2^24 steps.
    uint32_t step = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(_generator);
    return min + (max - min) * (static_cast<float>(step) / static_cast<float>(1u << 24));
}

int Random::range(int min, int max)
{
    return Engine::current().random().range(min, max);
}
float Random::range(float min, float max)
{
    return Engine::current().random().range(min, max);
}

} // namespace engine
