#pragma once
// Clips everything below its object to its rect (the screen rectangle around it). With
// showMaskGraphic false the object's own graphic is not drawn, only used as the mask.
#include "engine/core/Component.h"
#include "engine/render/Geometry.h"

namespace engine
{

class Mask : public Component
{
public:
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void setShowMaskGraphic(bool show) { _showMaskGraphic = show; }
    /// The clip rectangle in screen points.
    Rect clipRect() const;

private:
    bool _showMaskGraphic = true;
};

} // namespace engine
