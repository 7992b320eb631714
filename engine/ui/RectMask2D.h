#pragma once
// Clips everything below its object to its rect, without needing a graphic.
#include "engine/ui/Mask.h"

namespace engine
{

class RectMask2D : public Mask
{
public:
    RectMask2D() { setShowMaskGraphic(true); }
};

} // namespace engine
