#pragma once
// What an animator layer is playing: the state's name and hashes, and its normalized time (0 at the
// start, 1 at the end of the first pass; it keeps rising past 1 while a state stays, looping or not).
#include <string>
#include <string_view>

namespace engine
{

struct AnimatorStateInfo
{
    std::string name;     // empty when the layer has no state
    std::string fullPath; // layer name + "." + state name
    int shortNameHash = 0;
    int fullPathHash = 0;
    double normalizedTime = 0.0;
    double length = 0.0;
    double speed = 1.0;
    bool loop = false;

    /// The state's name or its full path ("Base Layer.Buy").
    bool isName(std::string_view n) const { return !name.empty() && (n == name || n == fullPath); }
};

} // namespace engine
