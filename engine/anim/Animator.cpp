/*
 * Moves the layer players forward each frame and writes their clip values to the object. advance()
 * runs the players, which hand their events to fire(), and applies the layers only after all of
 * them have advanced. An event receiver may call back into this animator, so changes that make a
 * running pass out of date raise _changes, and _dispatching counts nested passes to tell when
 * replaced layers can be freed.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine
{

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
{
    setController(std::move(controller));
}

int Animator::stringToHash(std::string_view text)
{
    uint32_t hash = 2166136261u;
    for (char c : text)
    {
        // The cast keeps a negative char from being sign-extended into the upper bits. The
        // unsigned product wraps modulo 2^32, and the final int may be negative.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller)
{
    _controller = std::move(controller);
    // Values set earlier are dropped for the new controller's declared ones; a null controller
    // leaves no parameters and no layers.
    _parameters.reset(_controller ? _controller->parameters() : std::vector<AnimatorParameter>{});
    rebuildLayers();
}

void Animator::rebuildLayers()
{
    ++_changes;
    // Moving the vector keeps the players where they are, so a pass running in one of them stays valid.
    if (_dispatching > 0)
        _retired.push_back(std::move(_layers));
    _layers = {};
    if (!_controller)
        return;
    for (size_t i = 0; i < _controller->layerCount(); ++i)
        _layers.emplace_back(_controller->layer(i));
}

void Animator::onEnable()
{
    for (AnimatorLayerPlayer& layer : _layers)
        layer.reset();
    ++_changes;
}

void Animator::setTrigger(const std::string& name)
{
    _parameters.set(name, AnimatorParameterType::Trigger, 1.f);
}
void Animator::resetTrigger(const std::string& name)
{
    _parameters.set(name, AnimatorParameterType::Trigger, 0.f);
}
void Animator::setBool(const std::string& name, bool value)
{
    _parameters.set(name, AnimatorParameterType::Bool, value ? 1.f : 0.f);
}
bool Animator::getBool(const std::string& name) const
{
    return _parameters.get(name, AnimatorParameterType::Bool) != 0.f;
}
void Animator::setInteger(const std::string& name, int value)
{
    // A float holds every whole number exactly up to 16777216.
    _parameters.set(name, AnimatorParameterType::Int, static_cast<float>(value));
}
int Animator::getInteger(const std::string& name) const
{
    return static_cast<int>(_parameters.get(name, AnimatorParameterType::Int));
}
void Animator::setFloat(const std::string& name, float value)
{
    _parameters.set(name, AnimatorParameterType::Float, value);
}
float Animator::getFloat(const std::string& name) const
{
    return _parameters.get(name, AnimatorParameterType::Float);
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const
{
    if (layer < 0 || layer >= layerCount())
        return {};
    return _layers[static_cast<size_t>(layer)].info();
}

bool Animator::play(const std::string& stateName, int layer, double normalizedTime)
{
    if (layer < 0 || layer >= layerCount())
    {
        Log::warning("Animator on " + gameObject().name() + ": no layer " + std::to_string(layer));
        return false;
    }
    // This is raised even if the state does not exist, so a play() from an event receiver on an
    // existing layer ends the running pass either way.
    ++_changes;
    return _layers[static_cast<size_t>(layer)].play(stateName, normalizedTime);
}

void Animator::update()
{
    const double dt = _updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    advance(dt);
}

bool Animator::fire(const AnimationEvent& event)
{
    const int changes = _changes;
    if (!gameObject().sendMessage(event.function, event.argument))
        Log::warning("AnimationEvent '" + event.function + "' on " + gameObject().path() + " has no receiver");
    // A receiver that disabled, destroyed, replayed or rebuilt this animator ends the running pass.
    return changes == _changes && isActiveAndEnabled();
}

void Animator::advance(double seconds)
{
    // Retired layers may still be running further up the call stack, so only an outermost call
    // frees them.
    if (_dispatching == 0)
        _retired.clear();
    ++_dispatching;
    const int changes = _changes;
    const AnimatorLayerPlayer::EventSink sink = [this](const AnimationEvent& e) { return fire(e); };
    // The conditions are tested again before each player, because an event from the previous one
    // may have replaced _layers.
    for (size_t i = 0; i < _layers.size() && changes == _changes && isActiveAndEnabled(); ++i)
        _layers[i].advance(seconds * _speed, _parameters, gameObject(), sink);
    // Layers write in index order, so where two of them set the same property the later one
    // stands.
    if (changes == _changes && isActiveAndEnabled())
        for (const AnimatorLayerPlayer& layer : _layers)
            layer.apply(gameObject());
    --_dispatching;
}

} // namespace engine
