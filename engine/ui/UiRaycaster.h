#pragma once
// Hit testing of a screen point through the canvases: the topmost graphic (highest canvas first,
// then the last drawn) that is a raycast target, contains the point, lies inside its masks and is
// not under a canvas group that lets taps pass. Layouts should be current (LayoutRebuilder).
#include "engine/core/Vector.h"

namespace engine
{

class Graphic;

class UiRaycaster
{
public:
    static Graphic* raycast(Vec2 screenPoint);
};

} // namespace engine
