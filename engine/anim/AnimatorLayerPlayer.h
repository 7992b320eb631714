#pragma once
// Plays one layer of an animator: the current state, its time, the transitions and the events. Time
// is advanced in pieces that end at exit times, so a long frame takes the transition at its exact
// point and carries the rest of the frame into the next state; every event whose time is passed fires
// once (once per pass in a looping state), in time order.
#include "engine/anim/AnimatorControllerLayer.h"
#include "engine/anim/AnimatorStateInfo.h"

#include <functional>

namespace engine
{

class AnimatorParameters;
class GameObject;

class AnimatorLayerPlayer
{
public:
    /// Fires one event; returns false when playback must stop at once (the animator was disabled,
    /// changed or destroyed by the event's receiver).
    using EventSink = std::function<bool(const AnimationEvent&)>;

    explicit AnimatorLayerPlayer(const AnimatorControllerLayer& layer) : _layer(&layer) { reset(); }

    /// Back to the default state at time 0.
    void reset();
    bool play(const std::string& stateName, double normalizedTime);
    /// Advances by `seconds` (the animator's speed applied; the state's speed is applied here).
    /// Returns false when an event asked to stop.
    bool advance(double seconds, AnimatorParameters& parameters, GameObject& root, const EventSink& sink);
    void apply(GameObject& root) const;
    AnimatorStateInfo info() const;

private:
    const AnimatorState* current() const;
    const AnimatorStateTransition* readyTransition(const AnimatorParameters& parameters) const;
    bool ready(const AnimatorStateTransition& t, const AnimatorParameters& parameters) const;
    /// Seconds until the next exit time of a transition whose conditions hold, if any lies ahead.
    double secondsToNextExit(const AnimatorParameters& parameters) const;
    void take(const AnimatorStateTransition& t, AnimatorParameters& parameters, GameObject& root);
    void enter(int state, double normalizedTime);
    bool fireEvents(double from, double to, const EventSink& sink) const;
    double clipTime() const;

    const AnimatorControllerLayer* _layer;
    int _state = -1;
    double _time = 0.0;  // seconds in the state, not wrapped
    bool _fresh = true;  // no time has passed in the state yet: events at its start time are still due
    int _generation = 0; // changes on every enter, so an event that switched the state stops the old pass
};

} // namespace engine
