/*
 * Moves one property of an object from its start value to its target, a step at a time. The first
 * step() has begin() read the start value, and each step then adds its time and write() sets the
 * blended value. Both a reached target and kill() end in finish(), which reports the outcome to
 * the completion callback.
 */
#include "engine/anim/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tintable.h"

#include <algorithm>

namespace engine
{

// A negative duration becomes 0, and a tween of 0 seconds lands on its target in its first step.
Tween::Tween(Kind kind, Vec3 target, double seconds, Ease ease)
    : _kind(kind), _to(target), _seconds(std::max(0.0, seconds)), _ease(ease)
{
}

Tween& Tween::setEase(Ease ease)
{
    _ease = ease;
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled)
{
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::onComplete(Completion completion)
{
    _completion = std::move(completion);
    return *this;
}

void Tween::finish(bool reachedTarget)
{
    // This guard keeps the callback to one call: a kill() after the end, or from inside the
    // callback, does nothing.
    if (_done)
        return;
    _done = true;
    // Moved out first: the callback may start another tween or drop the last reference to this one.
    Completion completion = std::move(_completion);
    _completion = nullptr;
    if (completion)
        completion(reachedTarget);
}

bool Tween::begin(GameObject& target)
{
    _started = true;
    switch (_kind)
    {
    case Kind::Move:
        _from = target.transform().position();
        return true;
    case Kind::MoveLocal:
        _from = target.transform().localPosition();
        return true;
    case Kind::Scale:
        _from = target.transform().localScale();
        return true;
    case Kind::Fade:
        if (auto* tintable = target.getComponent<Tintable>())
        {
            // Alpha travels in x, so fades share the Vec3 blend with the other kinds.
            _from = {tintable->color().a, 0.f, 0.f};
            return true;
        }
        Log::warning("Tween: " + target.name() + " has nothing to fade");
        return false;
    }
    return false;
}

void Tween::write(GameObject& target, float eased)
{
    const Vec3 value = Vec3::lerp(_from, _to, eased);
    switch (_kind)
    {
    case Kind::Move:
        return target.transform().setPosition(value);
    case Kind::MoveLocal:
        return target.transform().setLocalPosition(value);
    case Kind::Scale:
        return target.transform().setLocalScale(value);
    case Kind::Fade:
        if (auto* tintable = target.getComponent<Tintable>())
        {
            Color c = tintable->color();
            c.a = value.x;
            tintable->setColor(c);
        }
        return;
    }
}

bool Tween::step(GameObject& target, double seconds)
{
    if (_done)
        return false;
    if (!_started && !begin(target))
    {
        finish(false);
        return false;
    }
    _elapsed += seconds;
    // With 0.5 seconds and steps of 0.2, the ease gets 0.4, then 0.8; the third step passes the
    // end and writes 1. A zero duration counts as reached here, before the division.
    const bool reached = _elapsed >= _seconds;
    // The last step writes the target itself, so the end value is exact.
    write(target, reached ? 1.f : applyEase(_ease, static_cast<float>(_elapsed / _seconds)));
    if (reached)
        finish(true);
    return !_done;
}

} // namespace engine
