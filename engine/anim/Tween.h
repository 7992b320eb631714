#pragma once
// One tween of an object: its world or local position, local scale or alpha (through its Tintable)
// to a target over a duration with an ease. The start value is taken on the tween's first step. The
// completion callback is called exactly once: with true when the target was reached, with false when
// the tween was killed, its object was destroyed, or there was nothing to fade. A tween can be awaited
// in a routine (`co_await tween`, it has isDone()).
#include "engine/anim/Ease.h"
#include "engine/core/Vector.h"

#include <functional>
#include <memory>

namespace engine
{

class GameObject;

class Tween
{
public:
    enum class Kind
    {
        Move,
        MoveLocal,
        Scale,
        Fade
    };
    using Completion = std::function<void(bool reachedTarget)>;

    Tween(Kind kind, Vec3 target, double seconds, Ease ease);

    Tween& setEase(Ease ease);
    Tween& setUnscaled(bool unscaled);
    Tween& onComplete(Completion completion);
    /// Ends the tween where it stands.
    void kill() { finish(false); }

    Kind kind() const { return _kind; }
    bool isDone() const { return _done; }
    double elapsed() const { return _elapsed; }
    bool unscaled() const { return _unscaled; }

    /// One step on `target`; false once the tween has ended.
    bool step(GameObject& target, double seconds);
    void finish(bool reachedTarget);

private:
    bool begin(GameObject& target);
    void write(GameObject& target, float eased);

    Kind _kind;
    Vec3 _from;
    Vec3 _to;
    double _seconds;
    Ease _ease;
    bool _unscaled = false;
    bool _started = false;
    bool _done = false;
    double _elapsed = 0.0;
    Completion _completion;
};

} // namespace engine
