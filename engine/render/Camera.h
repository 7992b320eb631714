#pragma once
// An orthographic camera on the world: it shows `orthographicSize` world units above and below its
// position (the screen height is twice that), with the width following the screen's aspect. The
// main camera (tag "MainCamera", or the object "Main Camera") is a base camera: it clears to its
// background colour and draws the sprite renderers whose layer is in its culling mask; the overlay
// cameras in its stack draw after it, in stack order, over the same frame. Canvases draw after all.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Geometry.h"

#include <vector>

namespace engine
{

class Camera : public Component
{
public:
    enum class RenderType
    {
        Base,
        Overlay
    };

    Camera();
    ~Camera() override;

    float orthographicSize() const { return _orthographicSize; }
    void setOrthographicSize(float size) { _orthographicSize = size; }
    RenderType renderType() const { return _renderType; }
    void setRenderType(RenderType type) { _renderType = type; }
    Color backgroundColor() const { return _background; }
    void setBackgroundColor(Color c) { _background = c; }
    unsigned cullingMask() const { return _cullingMask; }
    void setCullingMask(unsigned mask) { _cullingMask = mask; }

    /// The overlay cameras drawn over this base camera, in order (destroyed ones are skipped).
    std::vector<Camera*> cameraStack() const;
    void addToStack(Camera& overlay);
    void removeFromStack(const Camera& overlay);

    /// World to screen points (pixels, origin bottom left) for the current screen size, and back.
    Vec2 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec2 screen) const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;

    static Camera* main();

private:
    float _orthographicSize = 5.f;
    RenderType _renderType = RenderType::Base;
    Color _background{0.12f, 0.12f, 0.16f, 1.f};
    unsigned _cullingMask = ~0u;
    std::vector<Ref<Camera>> _stack;
};

} // namespace engine
