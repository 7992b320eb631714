#pragma once
// A sprite on a world object, drawn by the cameras in ascending sorting order (then in creation
// order). Its size in world units is the sprite's pixel size / pixelsPerUnit (placeholder art counts
// as 100 x 100 pixels), unless a draw size is set; the sprite's pivot sits on the object's position.
#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"

#include <optional>
#include <vector>

namespace engine
{

class Camera;

class SpriteRenderer : public Component, public Tintable
{
public:
    static constexpr float kPlaceholderPixels = 100.f;

    SpriteRenderer();
    ~SpriteRenderer() override;

    SpriteRef sprite() const override { return _sprite; }
    void setSprite(SpriteRef sprite) override { _sprite = std::move(sprite); }
    Color color() const override { return _color; }
    void setColor(Color color) override { _color = color; }
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order) { _sortingOrder = order; }
    /// A bit number for the cameras' culling masks (0 to 31).
    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }
    bool flipX() const { return _flipX; }
    void setFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void setFlipY(bool flip) { _flipY = flip; }
    std::optional<Vec2> drawSize() const { return _drawSize; }
    void setDrawSize(std::optional<Vec2> size) { _drawSize = size; }
    const MaterialRef& material() const { return _material; }
    void setMaterial(MaterialRef material) { _material = std::move(material); }

    /// The quad in world units (x, y) with the object's scale and rotation applied.
    Quad worldQuad(Vec2 spritePixels) const;
    void draw(Painter& painter, const Camera& camera);

    /// Active renderers in drawing order.
    static std::vector<SpriteRenderer*> inDrawOrder();

private:
    SpriteRef _sprite;
    Color _color = Color::white();
    int _sortingOrder = 0;
    int _layer = 0;
    bool _flipX = false;
    bool _flipY = false;
    std::optional<Vec2> _drawSize;
    MaterialRef _material;
    long _sequence;
};

} // namespace engine
