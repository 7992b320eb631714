/*
 * Treats colour and alpha as two separate tracks: setKeys sorts both, and evaluate relies on that
 * order when locate searches for the keys around a time.
 */
#include "engine/core/Gradient.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{
/// The index of the last key at or before `time` and the blend towards the next one.
template <class Key> std::pair<size_t, float> locate(const std::vector<Key>& keys, float time)
{
    // Needs at least one key; evaluate checks for that.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time)
        ++i;
    if (i + 1 >= keys.size() || time <= keys[i].time)
        return {i, 0.f};
    const float span = keys[i + 1].time - keys[i].time;
    // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4 = 0.25.
    return {i, span > 0.f ? (time - keys[i].time) / span : 0.f};
}

float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}
} // namespace

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys of equal time keep their given order and can form a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    _colors = std::move(colorKeys);
    _alphas = std::move(alphaKeys);
}

Color Gradient::evaluate(float time) const
{
    Color out = Color::white();
    if (!_colors.empty())
    {
        auto [i, t] = locate(_colors, time);
        const Color a = _colors[i].color;
        // At the last key the neighbour is the key itself. The colour key's own alpha is ignored.
        const Color b = _colors[std::min(i + 1, _colors.size() - 1)].color;
        out = {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), 1.f};
    }
    out.a = 1.f;
    if (!_alphas.empty())
    {
        auto [i, t] = locate(_alphas, time);
        out.a = mix(_alphas[i].alpha, _alphas[std::min(i + 1, _alphas.size() - 1)].alpha, t);
    }
    return out;
}

} // namespace engine
