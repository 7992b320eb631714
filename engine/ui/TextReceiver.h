#pragma once
// A selected component that takes typed text while it is focused (the input field).
#include "engine/input/Key.h"

#include <string>

namespace engine
{

class TextReceiver
{
public:
    virtual ~TextReceiver() = default;
    virtual bool isFocused() const = 0;
    virtual void receiveText(const std::string& utf8) = 0;
    /// Editing keys (Backspace, Return, Escape ...); returns whether the key was used.
    virtual bool receiveKey(Key key) = 0;
};

} // namespace engine
