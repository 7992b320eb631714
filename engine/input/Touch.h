#pragma once
// One finger on the screen (the mouse acts as finger 0 while its left button is down). A touch is
// Began in the frame it lands, Moved or Stationary while it stays, and Ended in the frame it lifts.
#include "engine/core/Vector.h"

namespace engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

struct Touch
{
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

} // namespace engine
