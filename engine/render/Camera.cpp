/*
 * Maps between world units and screen pixels around the camera's position, and finds the main
 * camera through a registry that constructors and the destructor keep current.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine
{
namespace
{
std::vector<Camera*>& registry()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera::Camera()
{
    registry().push_back(this);
}

Camera::~Camera()
{
    std::erase(registry(), this);
}

std::vector<Camera*> Camera::cameraStack() const
{
    std::vector<Camera*> stack;
    // Disabled overlays stay listed and return to their place once enabled.
    for (const Ref<Camera>& c : _stack)
        if (Camera* camera = c.get(); camera && camera->isActiveAndEnabled())
            stack.push_back(camera);
    return stack;
}

void Camera::addToStack(Camera& overlay)
{
    if (std::find(_stack.begin(), _stack.end(), &overlay) == _stack.end())
        _stack.emplace_back(&overlay);
}

void Camera::removeFromStack(const Camera& overlay)
{
    std::erase_if(_stack, [&](const Ref<Camera>& c) { return !c || c.get() == &overlay; });
}

float Camera::pixelsPerUnit() const
{
    // A height of 1080 with size 5 gives 108 pixels per unit. The lower bound prevents division by
    // zero.
    return static_cast<float>(Screen::height()) / (2.f * std::max(1e-4f, _orthographicSize));
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const
{
    Vec3 eye = transform().position();
    float ppu = pixelsPerUnit();
    // The camera's position lands on the screen centre; rotation plays no part.
    return Vec2{(world.x - eye.x) * ppu, (world.y - eye.y) * ppu} + Screen::size() * 0.5f;
}

Vec3 Camera::screenToWorldPoint(Vec2 screen) const
{
    Vec3 eye = transform().position();
    Vec2 d = (screen - Screen::size() * 0.5f) / pixelsPerUnit();
    // Depth is lost on screen, so the point is put at z 0.
    return {eye.x + d.x, eye.y + d.y, 0.f};
}

Camera* Camera::main()
{
    Camera* named = nullptr;
    for (Camera* c : registry())
    {
        if (!c->isActiveAndEnabled())
            continue;
        // A tag wins at once; the first name match is only a fallback, and with neither the result
        // is null.
        if (c->gameObject().compareTag("MainCamera"))
            return c;
        if (!named && c->gameObject().name() == "Main Camera")
            named = c;
    }
    return named;
}

} // namespace engine
