#pragma once
// Thrown where the game's design treats a call as an invariant breach (for example spending more
// boss money than held); callers prevent it with the matching "has enough" test.
#include <stdexcept>

class InvalidOperation : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};
