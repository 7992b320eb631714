/*
 * Builds a clip through chained calls and writes its values to a tree of objects. Each property
 * method passes its keys to addKeys(), which finds or creates the track for that path and property
 * and turns each value into the common key form, four floats or a sprite. apply() then has every
 * track write its value for one moment. Events are only stored here, sorted by time; apply() does
 * not send them.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine
{

// A negative length becomes 0. event() relies on this, since std::clamp needs an upper bound that
// is not below 0.
AnimationClip::AnimationClip(std::string name, double length, bool loop)
    : _name(std::move(name)), _length(std::max(0.0, length)), _loop(loop)
{
}

// The returned reference holds only until another track is added, because _tracks may reallocate.
AnimationTrack& AnimationClip::track(const std::string& path, AnimatedProperty property)
{
    for (AnimationTrack& t : _tracks)
        if (t.path() == path && t.property() == property)
            return t;
    return _tracks.emplace_back(path, property);
}

template <class T, class Convert>
AnimationClip& AnimationClip::addKeys(const std::string& path, AnimatedProperty property, const Keys<T>& keys,
                                      Convert convert)
{
    AnimationTrack& t = track(path, property);
    for (const auto& [time, value] : keys)
    {
        AnimationTrack::Key key;
        key.time = time;
        convert(value, key);
        t.addKey(std::move(key));
    }
    return *this;
}

AnimationClip& AnimationClip::position(const std::string& path, const Keys<Vec3>& keys)
{
    return addKeys(path, AnimatedProperty::Position, keys,
                   [](Vec3 v, AnimationTrack::Key& k) {
                       k.value = {v.x, v.y, v.z, 0.f};
                   });
}

AnimationClip& AnimationClip::scale(const std::string& path, const Keys<Vec3>& keys)
{
    return addKeys(path, AnimatedProperty::Scale, keys,
                   [](Vec3 v, AnimationTrack::Key& k) {
                       k.value = {v.x, v.y, v.z, 0.f};
                   });
}

AnimationClip& AnimationClip::color(const std::string& path, const Keys<Color>& keys)
{
    return addKeys(path, AnimatedProperty::Color, keys,
                   [](Color c, AnimationTrack::Key& k) {
                       k.value = {c.r, c.g, c.b, c.a};
                   });
}

AnimationClip& AnimationClip::alpha(const std::string& path, const Keys<float>& keys)
{
    return addKeys(path, AnimatedProperty::Alpha, keys, [](float a, AnimationTrack::Key& k) { k.value[0] = a; });
}

AnimationClip& AnimationClip::active(const std::string& path, const Keys<bool>& keys)
{
    return addKeys(path, AnimatedProperty::Active, keys,
                   [](bool on, AnimationTrack::Key& k) { k.value[0] = on ? 1.f : 0.f; });
}

AnimationClip& AnimationClip::sprites(const std::string& path, const Keys<SpriteRef>& keys)
{
    return addKeys(path, AnimatedProperty::Sprite, keys,
                   [](const SpriteRef& s, AnimationTrack::Key& k) { k.sprite = s; });
}

AnimationClip& AnimationClip::spriteFrames(const std::string& path, const std::vector<SpriteRef>& frames,
                                           double frameSeconds)
{
    // Four frames at 0.1 s get keys at 0, 0.1, 0.2 and 0.3. The clip length is not adjusted to fit
    // them.
    Keys<SpriteRef> keys;
    for (size_t i = 0; i < frames.size(); ++i)
        keys.emplace_back(static_cast<double>(i) * frameSeconds, frames[i]);
    return sprites(path, keys);
}

AnimationClip& AnimationClip::event(double time, const std::string& function, std::any argument)
{
    AnimationEvent e{std::clamp(time, 0.0, _length), function, std::move(argument)};
    // In a clip of 1.5 s, an event at 2.0 moves to 1.5 and, through upper_bound, lands behind
    // those already there.
    auto at = std::upper_bound(_events.begin(), _events.end(), e.time,
                               [](double t, const AnimationEvent& other) { return t < other.time; });
    _events.insert(at, std::move(e));
    return *this;
}

void AnimationClip::apply(GameObject& root, double time) const
{
    // Tracks write in the order they were created. A Color track also writes alpha, so on the same
    // object an Alpha track shows only if it was created after the Color track.
    for (const AnimationTrack& t : _tracks)
    {
        // A path that matches no object is skipped without a message.
        GameObject* target = t.path().empty() ? &root : root.findChild(t.path());
        if (target)
            t.apply(*target, time);
    }
}

} // namespace engine
