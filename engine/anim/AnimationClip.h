#pragma once
// An animation clip: a length in seconds, whether it loops, property tracks and events.
//
//   auto clip = std::make_shared<AnimationClip>("Buy", 1.5, false);
//   clip->position("Panel", {{0.0, {0, 0, 0}}, {1.5, {0, 100, 0}}}).alpha("", {{0.0, 0.f}, {0.5, 1.f}});
//   clip->event(0.5, "Activate").event(1.5, "AnimationFinished");
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationTrack.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <string>
#include <utility>
#include <vector>

namespace engine
{

class AnimationClip
{
public:
    template <class T> using Keys = std::vector<std::pair<double, T>>;

    AnimationClip(std::string name, double length, bool loop);

    const std::string& name() const { return _name; }
    double length() const { return _length; }
    bool loop() const { return _loop; }
    const std::vector<AnimationTrack>& tracks() const { return _tracks; }
    /// Events in time order (events at the same time keep the order they were added in).
    const std::vector<AnimationEvent>& events() const { return _events; }

    AnimationClip& position(const std::string& path, const Keys<Vec3>& keys);
    AnimationClip& scale(const std::string& path, const Keys<Vec3>& keys);
    AnimationClip& color(const std::string& path, const Keys<Color>& keys);
    AnimationClip& alpha(const std::string& path, const Keys<float>& keys);
    AnimationClip& active(const std::string& path, const Keys<bool>& keys);
    AnimationClip& sprites(const std::string& path, const Keys<SpriteRef>& keys);
    /// One sprite key per frame, `frameSeconds` apart, starting at 0.
    AnimationClip& spriteFrames(const std::string& path, const std::vector<SpriteRef>& frames, double frameSeconds);

    /// An event at `time` seconds (clamped into the clip) calling `function` with `argument`.
    AnimationClip& event(double time, const std::string& function, std::any argument = {});
    AnimationClip& event(double time, const std::string& function, int argument)
    {
        return event(time, function, std::any(argument));
    }
    AnimationClip& event(double time, const std::string& function, const char* argument)
    {
        return event(time, function, std::any(std::string(argument)));
    }

    /// Writes every track's value at `time` seconds into the clip, below `root`.
    void apply(GameObject& root, double time) const;

private:
    AnimationTrack& track(const std::string& path, AnimatedProperty property);
    template <class T, class Convert>
    AnimationClip& addKeys(const std::string& path, AnimatedProperty property, const Keys<T>& keys, Convert convert);

    std::string _name;
    double _length;
    bool _loop;
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

} // namespace engine
