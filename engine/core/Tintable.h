#pragma once
// What animations and effects may change on a drawn component (images, texts, sprite renderers)
// without knowing its type: its colour (with alpha) and, where it shows one, its sprite.
#include "engine/core/Color.h"
#include "engine/core/Sprite.h"

namespace engine
{

class Tintable
{
public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
    /// Components that show no sprite ignore this.
    virtual void setSprite(SpriteRef) {}
    virtual SpriteRef sprite() const { return nullptr; }
};

} // namespace engine
