/*
 * Keeps the running tweens of one object and steps them every frame. The static starters find or
 * add the object's runner, hand it a new tween and return that tween to the caller. Finished
 * tweens leave the list at the end of update().
 */
#include "engine/anim/TweenRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine
{

TweenRunner::~TweenRunner()
{
    // Tweens still in the list get their completion with false. After an earlier killAll() the
    // list is empty and this does nothing.
    killAll();
}

std::shared_ptr<Tween> TweenRunner::start(GameObject& object, Tween::Kind kind, Vec3 target, double seconds, Ease ease)
{
    TweenRunner* runner = object.getComponent<TweenRunner>();
    if (!runner)
        runner = &object.addComponent<TweenRunner>();
    return runner->add(std::make_shared<Tween>(kind, target, seconds, ease));
}

std::shared_ptr<Tween> TweenRunner::move(GameObject& object, Vec3 worldTarget, double seconds, Ease ease)
{
    return start(object, Tween::Kind::Move, worldTarget, seconds, ease);
}

std::shared_ptr<Tween> TweenRunner::moveLocal(GameObject& object, Vec3 localTarget, double seconds, Ease ease)
{
    return start(object, Tween::Kind::MoveLocal, localTarget, seconds, ease);
}

std::shared_ptr<Tween> TweenRunner::scale(GameObject& object, Vec3 localScale, double seconds, Ease ease)
{
    return start(object, Tween::Kind::Scale, localScale, seconds, ease);
}

std::shared_ptr<Tween> TweenRunner::fade(GameObject& object, float alpha, double seconds, Ease ease)
{
    return start(object, Tween::Kind::Fade, {alpha, 0.f, 0.f}, seconds, ease);
}

std::shared_ptr<Tween> TweenRunner::add(std::shared_ptr<Tween> tween)
{
    // The list shares ownership, so a caller may drop the returned pointer and the tween still
    // runs.
    _tweens.push_back(tween);
    return tween;
}

void TweenRunner::killAll()
{
    std::vector<std::shared_ptr<Tween>> tweens;
    // Emptied before the kills, so a completion that adds a tween does not disturb the loop; that
    // new tween survives this call.
    tweens.swap(_tweens);
    for (const auto& t : tweens)
        t->kill();
}

void TweenRunner::update()
{
    // A copy: completions may start new tweens on this runner.
    std::vector<std::shared_ptr<Tween>> tweens = _tweens;
    // The copy also keeps a tween alive during its own step if a callback empties the list. The
    // enabled check is repeated per tween because a callback may disable the object halfway.
    for (const auto& t : tweens)
        if (isActiveAndEnabled())
            t->step(gameObject(), t->unscaled() ? Time::unscaledDeltaTime() : Time::deltaTime());
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return t->isDone(); });
}

} // namespace engine
