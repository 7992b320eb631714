#pragma once
// One animated property of a clip: the local position, local scale, colour, alpha, sprite or active
// flag of the animator's object ("" path) or of a descendant by relative path ("Panel/Icon").
// Positions, scales, colours and alphas are interpolated linearly between keys and held before the
// first and after the last key; sprites and active flags switch at their keys.
#include "engine/core/Sprite.h"

#include <array>
#include <string>
#include <vector>

namespace engine
{

class GameObject;

enum class AnimatedProperty
{
    Position,
    Scale,
    Color,
    Alpha,
    Sprite,
    Active
};

class AnimationTrack
{
public:
    struct Key
    {
        double time = 0.0;
        std::array<float, 4> value{};
        SpriteRef sprite;
    };

    AnimationTrack(std::string path, AnimatedProperty property) : _path(std::move(path)), _property(property) {}

    const std::string& path() const { return _path; }
    AnimatedProperty property() const { return _property; }
    const std::vector<Key>& keys() const { return _keys; }
    /// Inserts a key in time order (a key at the same time replaces the earlier one).
    void addKey(Key key);

    /// Writes the value at `time` (seconds into the clip) to the target object.
    void apply(GameObject& target, double time) const;

private:
    bool steps() const { return _property == AnimatedProperty::Sprite || _property == AnimatedProperty::Active; }
    const Key& heldKey(double time) const;
    std::array<float, 4> interpolate(double time) const;

    std::string _path;
    AnimatedProperty _property;
    std::vector<Key> _keys;
};

} // namespace engine
