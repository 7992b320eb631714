/*
 * Draws a texture path over the rect, falling back to a solid fill or placeholder art.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/SpriteArt.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

SpriteRef RawImage::sprite() const
{
    return _texturePath.empty() ? nullptr : spriteFromPath(_texturePath);
}

void RawImage::setSprite(SpriteRef sprite)
{
    // Only the sprite's path is kept; null clears it, and draw then fills the rect with the plain
    // color.
    _texturePath = sprite ? sprite->texturePath : std::string();
}

void RawImage::draw(Painter& painter, float groupAlpha)
{
    Color color = drawColor(groupAlpha);
    RectTransform* rt = rectTransform();
    if (color.a <= 0.f || !rt)
        return;
    Quad q = rt->worldQuad();
    if (_texturePath.empty())
        return SpriteArt::drawSolid(painter, q, color);
    // The lookup runs on each draw, so a changed path shows at the next one.
    TextureInfo texture = painter.texture(_texturePath);
    if (!texture)
        return SpriteArt::drawPlaceholder(painter, _texturePath, q, color);
    Mesh mesh;
    mesh.quad(q, color, _uvRect.min(), _uvRect.max());
    painter.draw(mesh, texture);
}

} // namespace engine
