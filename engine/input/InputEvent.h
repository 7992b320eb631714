#pragma once
// One input event, as SDL delivers them or as tests and headless runs inject them. Positions are
// screen points (pixels, origin bottom left). Pointer 0 is the mouse; fingers are 1 and up.
#include "engine/core/Vector.h"
#include "engine/input/Key.h"

#include <string>

namespace engine
{

struct InputEvent
{
    enum class Type
    {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Text,
        Quit
    };
    Type type = Type::PointerDown;
    int pointerId = 0;
    Vec2 position;
    Key key = Key::Escape;
    std::string text;

    static InputEvent pointer(Type type, Vec2 position, int pointerId = 0)
    {
        InputEvent e;
        e.type = type;
        e.position = position;
        e.pointerId = pointerId;
        return e;
    }
    static InputEvent keyEvent(Type type, Key key)
    {
        InputEvent e;
        e.type = type;
        e.key = key;
        return e;
    }
    static InputEvent textEvent(std::string text)
    {
        InputEvent e;
        e.type = Type::Text;
        e.text = std::move(text);
        return e;
    }
    static InputEvent quit()
    {
        InputEvent e;
        e.type = Type::Quit;
        return e;
    }
};

} // namespace engine
