#pragma once
// A named method an animation clip calls at a time of its own, with an optional int or string argument
// (an empty std::any for none). It goes to the components of the animator's object as a named message.
#include <any>
#include <string>

namespace engine
{

struct AnimationEvent
{
    double time = 0.0;
    std::string function;
    std::any argument;
};

} // namespace engine
