/*
 * Keeps the keys of one property sorted by time and writes the value for a given time to an
 * object. apply() chooses the method by property: sprites and active flags take the latest key
 * reached, the others blend between two neighbouring keys. Both lookups need at least one key,
 * which apply() checks first.
 */
#include "engine/anim/AnimationTrack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"

#include <algorithm>

namespace engine
{

void AnimationTrack::addKey(Key key)
{
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time, [](const Key& k, double t) { return k.time < t; });
    // Replacing a key at an equal time keeps the times strictly increasing, so interpolate() never
    // divides by zero.
    if (at != _keys.end() && at->time == key.time)
        *at = std::move(key);
    else
        _keys.insert(at, std::move(key));
}

const AnimationTrack::Key& AnimationTrack::heldKey(double time) const
{
    // upper_bound finds the first key later than `time`, so a key already counts at its exact
    // time.
    auto after = std::upper_bound(_keys.begin(), _keys.end(), time, [](double t, const Key& k) { return t < k.time; });
    return after == _keys.begin() ? _keys.front() : *(after - 1);
}

std::array<float, 4> AnimationTrack::interpolate(double time) const
{
    auto after = std::upper_bound(_keys.begin(), _keys.end(), time, [](double t, const Key& k) { return t < k.time; });
    if (after == _keys.begin())
        return _keys.front().value;
    if (after == _keys.end())
        return _keys.back().value;
    const Key& a = *(after - 1);
    const Key& b = *after;
    // Keys of 10 at 1.0 s and 20 at 2.0 s give f = 0.25 at 1.25 s, so the value is 12.5.
    const float f = static_cast<float>((time - a.time) / (b.time - a.time));
    std::array<float, 4> v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return v;
}

void AnimationTrack::apply(GameObject& target, double time) const
{
    if (_keys.empty())
        return;
    if (_property == AnimatedProperty::Active)
        return target.setActive(heldKey(time).value[0] != 0.f);
    if (_property == AnimatedProperty::Position || _property == AnimatedProperty::Scale)
    {
        const std::array<float, 4> v = interpolate(time);
        if (_property == AnimatedProperty::Position)
            target.transform().setLocalPosition({v[0], v[1], v[2]});
        else
            target.transform().setLocalScale({v[0], v[1], v[2]});
        return;
    }
    auto* tintable = target.getComponent<Tintable>();
    if (!tintable)
        return;
    if (_property == AnimatedProperty::Sprite)
    {
        const SpriteRef& sprite = heldKey(time).sprite;
        if (tintable->sprite() != sprite)
            tintable->setSprite(sprite);
        return;
    }
    const std::array<float, 4> v = interpolate(time);
    // Starting from the current colour lets an Alpha track leave red, green and blue as they are.
    Color c = tintable->color();
    if (_property == AnimatedProperty::Alpha)
        c.a = v[0];
    else
        c = {v[0], v[1], v[2], v[3]};
    tintable->setColor(c);
}

} // namespace engine
