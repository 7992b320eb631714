/*
 * Keeps a process-wide list of live renderers, joined in the constructor and left in the
 * destructor, from which inDrawOrder() picks and sorts those to paint. Drawing takes a pixel size
 * from SpriteArt, turns it into a world quad around the pivot, projects the corners through the
 * camera and hands the screen quad back to SpriteArt.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteArt.h"

#include <algorithm>

namespace engine
{
namespace
{
std::vector<SpriteRenderer*>& registry()
{
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}
long g_nextSequence = 0;
} // namespace

SpriteRenderer::SpriteRenderer() : _sequence(g_nextSequence++)
{
    registry().push_back(this);
}

SpriteRenderer::~SpriteRenderer()
{
    std::erase(registry(), this);
}

std::vector<SpriteRenderer*> SpriteRenderer::inDrawOrder()
{
    // The pointers are borrowed: the list holds good until one of its renderers is destroyed.
    std::vector<SpriteRenderer*> list;
    for (SpriteRenderer* r : registry())
        if (r->isActiveAndEnabled() && r->_sprite)
            list.push_back(r);
    std::stable_sort(list.begin(), list.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) {
                         return a->_sortingOrder != b->_sortingOrder ? a->_sortingOrder < b->_sortingOrder
                                                                     : a->_sequence < b->_sequence;
                     });
    return list;
}

// Needs a sprite set; draw() returns before this call without one.
Quad SpriteRenderer::worldQuad(Vec2 spritePixels) const
{
    Vec2 size = _drawSize ? *_drawSize : spritePixels / std::max(1e-3f, _sprite->pixelsPerUnit);
    Vec2 pivot = _sprite->pivot;
    // A 200 x 100 pixel sprite at 100 pixels per unit with its pivot at (0.25, 0.5) spans x -0.5
    // to 1.5 and y -0.5 to 0.5. A flip swaps the edges, so the art mirrors within the same
    // rectangle.
    float x0 = -pivot.x * size.x, x1 = x0 + size.x, y0 = -pivot.y * size.y, y1 = y0 + size.y;
    if (_flipX)
        std::swap(x0, x1);
    if (_flipY)
        std::swap(y0, y1);
    const Transform& t = transform();
    return {{t.transformPoint(Vec2{x0, y0}).xy(), t.transformPoint(Vec2{x0, y1}).xy(),
             t.transformPoint(Vec2{x1, y1}).xy(), t.transformPoint(Vec2{x1, y0}).xy()}};
}

void SpriteRenderer::draw(Painter& painter, const Camera& camera)
{
    Color color = _material ? _color * _material->tint() : _color;
    if (!_sprite || color.a <= 0.f)
        return;
    Vec2 pixels = SpriteArt::pixelSize(*_sprite, painter.naturalSize(_sprite->texturePath));
    if (pixels.x <= 0.f || pixels.y <= 0.f)
        pixels = {kPlaceholderPixels, kPlaceholderPixels};
    Quad world = worldQuad(pixels);
    Quad screen;
    for (int i = 0; i < 4; ++i)
        screen.corners[i] = camera.worldToScreenPoint(world.corners[i]);
    SpriteArt::draw(painter, *_sprite, screen, color);
}

} // namespace engine
