/*
 * Paints in two passes, the world through cameras and then the UI canvases, which therefore lie on
 * top. Pending layouts are flushed before either pass, because both read positions that a layout
 * may still change. No state is kept here between frames: the painter carries the clip, which the
 * canvas pass sets for each object it visits and which is taken off again at the end.
 */
#include "engine/render/SceneDrawer.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Selectable.h"

namespace engine
{
namespace
{
void drawWithCamera(Painter& painter, const Camera& camera)
{
    unsigned mask = camera.cullingMask();
    // Masking the layer with 31 keeps the shift inside a 32-bit mask. Layer 3, for example, is
    // drawn when the bit of value 8 is set.
    for (SpriteRenderer* r : SpriteRenderer::inDrawOrder())
        if (mask & (1u << (r->layer() & 31)))
            r->draw(painter, camera);
    for (ParticleSystem* p : ParticleSystem::worldSystems())
    {
        const Transform& t = p->transform();
        p->draw(painter, [&](Vec3 local) { return camera.worldToScreenPoint(t.transformPoint(local)); });
    }
}
} // namespace

Color SceneDrawer::clearColor()
{
    Camera* main = Camera::main();
    return main ? main->backgroundColor() : Color{0.12f, 0.12f, 0.16f, 1.f};
}

void SceneDrawer::draw(Painter& painter)
{
    LayoutRebuilder::flush(); // what changed after the frame's layout phase
    drawWorld(painter);
    drawCanvases(painter);
    painter.setClip(std::nullopt);
}

void SceneDrawer::drawWorld(Painter& painter)
{
    Camera* main = Camera::main();
    // The overlays are reached through the main camera, so without one the whole world pass is
    // skipped; the canvases are still drawn.
    if (!main)
        return;
    drawWithCamera(painter, *main);
    for (Camera* overlay : main->cameraStack())
        drawWithCamera(painter, *overlay);
}

void SceneDrawer::drawCanvases(Painter& painter)
{
    for (Canvas* canvas : Canvas::rootCanvasesInDrawOrder())
        CanvasWalk::walk(*canvas,
                         [&](GameObject& object, const WalkState& state)
                         {
                             // Set before the components are visited, so that everything this
                             // object draws falls under its own clip.
                             painter.setClip(state.ownClip);
                             for (const auto& component : object.components())
                             {
                                 if (!component->enabled() || component->isDestroyed())
                                     continue;
                                 Component* c = component.get();
                                 if (auto* selectable = componentCast<Selectable>(c))
                                     selectable->refreshLook();
                                 else if (auto* graphic = componentCast<Graphic>(c); graphic && state.drawsOwnGraphic)
                                     graphic->draw(painter, state.alpha);
                                 else if (auto* particles = componentCast<ParticleSystem>(c))
                                 {
                                     // No camera takes part here, unlike in the world pass: the
                                     // transformed point's x and y are used directly as screen
                                     // coordinates.
                                     const Transform& t = object.transform();
                                     particles->draw(
                                         painter, [&](Vec3 local) { return t.transformPoint(local).xy(); },
                                         state.alpha);
                                 }
                             }
                         });
}

} // namespace engine
