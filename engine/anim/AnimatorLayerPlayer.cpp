/*
 * Steps one layer through time. advance alternates between taking a ready transition and moving
 * the clock to the next exit time or the end of the frame, firing the events passed on the way.
 * Every state change goes through enter, which sets the time, marks the state fresh and raises the
 * generation, so that advance and fireEvents notice when an event receiver switched state under
 * them. Clip values are written by apply, which advance itself uses just before leaving a state.
 */
#include "engine/anim/AnimatorLayerPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine
{
namespace
{
constexpr double kEpsilon = 1e-9;
// Bounds the transitions taken in one update, so states that hand over to each other at once
// cannot loop for ever.
constexpr int kMaxTransitionsPerUpdate = 8;
} // namespace

const AnimatorState* AnimatorLayerPlayer::current() const
{
    return _state < 0 ? nullptr : &_layer->state(static_cast<size_t>(_state));
}

void AnimatorLayerPlayer::reset()
{
    enter(_layer->defaultState(), 0.0);
}

// Re-entering the state already playing counts as a change too. A normalizedTime of 0.25 in a 2 s
// state starts at 0.5 s, negatives start at 0, and an index of -1 leaves the layer without a
// state.
void AnimatorLayerPlayer::enter(int state, double normalizedTime)
{
    _state = state;
    const AnimatorState* s = current();
    _time = s ? std::max(0.0, normalizedTime) * s->length() : 0.0;
    _fresh = true;
    ++_generation;
}

bool AnimatorLayerPlayer::play(const std::string& stateName, double normalizedTime)
{
    int index = _layer->stateIndex(stateName);
    if (index < 0)
    {
        Log::warning("Animator: no state " + stateName + " in layer " + _layer->name());
        return false;
    }
    enter(index, normalizedTime);
    return true;
}

AnimatorStateInfo AnimatorLayerPlayer::info() const
{
    AnimatorStateInfo info;
    const AnimatorState* s = current();
    if (!s)
        return info;
    info.name = s->name();
    info.fullPath = _layer->name() + "." + s->name();
    info.shortNameHash = s->nameHash();
    info.fullPathHash = Animator::stringToHash(info.fullPath);
    info.length = s->length();
    info.loop = s->loop();
    info.speed = s->speed();
    // The time is not wrapped, so 5 s in a 2 s state gives 2.5; a zero-length state reads as
    // finished.
    info.normalizedTime = s->length() > 0.0 ? _time / s->length() : 1.0;
    return info;
}

bool AnimatorLayerPlayer::ready(const AnimatorStateTransition& t, const AnimatorParameters& parameters) const
{
    if (!t.usable() || !parameters.holds(t.conditions()))
        return false;
    if (!t.exitTime())
        return true;
    const double length = current()->length();
    return length <= 0.0 || _time + kEpsilon >= *t.exitTime() * length;
}

const AnimatorStateTransition* AnimatorLayerPlayer::readyTransition(const AnimatorParameters& parameters) const
{
    for (const AnimatorStateTransition& t : _layer->anyStateTransitions())
    {
        const bool toSelf = current() && t.destination() == current()->name();
        // Any-state transitions with an exit time are passed over. Without the self check, a bool
        // that stays true would restart its destination on each test.
        if ((!toSelf || t.canTransitionToSelf()) && t.usable() && parameters.holds(t.conditions()) && !t.exitTime())
            return &t;
    }
    if (!current())
        return nullptr;
    for (const AnimatorStateTransition& t : current()->transitions())
        if (ready(t, parameters))
            return &t;
    return nullptr;
}

double AnimatorLayerPlayer::secondsToNextExit(const AnimatorParameters& parameters) const
{
    double next = std::numeric_limits<double>::infinity();
    const AnimatorState* s = current();
    if (!s)
        return next;
    for (const AnimatorStateTransition& t : s->transitions())
        if (t.exitTime() && parameters.holds(t.conditions()))
        {
            const double at = *t.exitTime() * s->length();
            // Mirrors ready, where an exit within the tolerance already counts as reached, so just
            // those further ahead limit the step. At 1.0 s in a 2 s state, an exit time of 0.75
            // gives 0.5 s.
            if (at > _time + kEpsilon)
                next = std::min(next, at - _time);
        }
    return next;
}

void AnimatorLayerPlayer::take(const AnimatorStateTransition& t, AnimatorParameters& parameters, GameObject& root)
{
    int destination = _layer->stateIndex(t.destination());
    if (destination < 0)
    {
        Log::error("Animator: transition to a missing state " + t.destination() + " in layer " + _layer->name());
        return;
    }
    // Cleared here so the same trigger cannot also drive a transition out of the destination in
    // this update.
    parameters.consumeTriggers(t.conditions());
    // The leaving state's last values stand, also where the frame jumped past its end.
    apply(root);
    enter(destination, t.offset());
}

double AnimatorLayerPlayer::clipTime() const
{
    const AnimatorState* s = current();
    const double length = s->length();
    if (length <= 0.0)
        return 0.0;
    if (!s->loop())
        return std::min(_time, length);
    const double wrapped = std::fmod(_time, length);
    // The exact end of a pass shows the end of the clip, not its start.
    return wrapped < kEpsilon && _time > kEpsilon ? length : wrapped;
}

bool AnimatorLayerPlayer::fireEvents(double from, double to, const EventSink& sink) const
{
    const AnimatorState* s = current();
    const AnimationClip& clip = s->clip();
    const double length = clip.length();
    const bool loops = clip.loop() && length > 0.0;
    // A step excludes its start and includes its end, so an event on the boundary of two steps
    // fires once; in a fresh state the start counts too.
    auto due = [&](double at)
    { return (_fresh ? at >= from - kEpsilon : at > from + kEpsilon) && at <= to + kEpsilon; };
    std::vector<std::pair<double, size_t>> firing;
    const std::vector<AnimationEvent>& events = clip.events();
    for (size_t i = 0; i < events.size(); ++i)
    {
        if (!loops)
        {
            if (due(events[i].time))
                firing.emplace_back(events[i].time, i);
            continue;
        }
        // Skips the passes long gone. With length 2, an event at 0.5 and from at 4.2, k is 1, so
        // 2.5 is tried and rejected, then 4.5.
        double k = std::max(0.0, std::floor((from - events[i].time) / length));
        for (double at = events[i].time + k * length; at <= to + kEpsilon; at += length)
            if (due(at))
                firing.emplace_back(at, i);
    }
    std::stable_sort(firing.begin(), firing.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int generation = _generation;
    // The receiver may switch the state, so the generation is compared after each call and the old
    // state's remaining events are dropped.
    for (const auto& [at, index] : firing)
        if (!sink(events[index]) || generation != _generation)
            return false;
    return true;
}

bool AnimatorLayerPlayer::advance(double seconds, AnimatorParameters& parameters, GameObject& root,
                                  const EventSink& sink)
{
    double remaining = current() ? seconds * current()->speed() : 0.0;
    for (int taken = 0; taken <= kMaxTransitionsPerUpdate;)
    {
        if (const AnimatorStateTransition* t = readyTransition(parameters))
        {
            // remaining is in state time and must be converted back before the new speed applies:
            // 0.2 left at speed 2 becomes 0.05 at speed 0.5.
            const double speedBefore = current() ? current()->speed() : 1.0;
            take(*t, parameters, root);
            ++taken;
            // The rest of the frame runs at the new state's speed.
            if (speedBefore > 0.0 && current())
                remaining = remaining / speedBefore * current()->speed();
            continue;
        }
        // Tested after the transitions, so a state can still be left in a frame of zero seconds or
        // at speed 0.
        if (!current() || remaining <= kEpsilon * kEpsilon)
            break;
        const double step = std::min(remaining, secondsToNextExit(parameters));
        const double from = _time;
        _time += step;
        remaining -= step;
        const int generation = _generation;
        const bool going = fireEvents(from, _time, sink);
        // An event that switched state has made the new one fresh; clearing the flag then would
        // lose the events at its start.
        if (generation == _generation && step > 0.0)
            _fresh = false;
        if (!going)
            return false;
    }
    return true;
}

void AnimatorLayerPlayer::apply(GameObject& root) const
{
    if (current())
        current()->clip().apply(root, clipTime());
}

} // namespace engine
