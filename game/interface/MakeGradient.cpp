/*
 * Sets the gradient once at start, with StartColor at 0 and EndColor at 1.
 */
#include "game/interface/MakeGradient.h"

void MakeGradient::start()
{
    gradient.setKeys({{StartColor, 0.f}, {EndColor, 1.f}}, {{1.f, 0.f}, {0.f, 1.f}});
}
