#pragma once
// A sprite: a named rectangle of a texture with a pivot. The texture is a file path under assets/
// (without extension); where no file exists the presentation layer draws placeholder art for it.
#include "engine/core/Vector.h"

#include <memory>
#include <string>

namespace engine
{

struct SpriteRect
{
    float x = 0.f;
    float y = 0.f;
    float width = 0.f; // 0: the whole texture
    float height = 0.f;
    constexpr bool operator==(const SpriteRect&) const = default;
};

struct Sprite
{
    std::string name;
    std::string texturePath;
    SpriteRect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;
    /// The width of the whole texture in pixels, where the sprite's maker knows it (0: unknown).
    float textureWidth = 0.f;
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// A sprite that is a whole texture, named after the last part of its path.
inline SpriteRef spriteFromPath(const std::string& path)
{
    auto s = std::make_shared<Sprite>();
    size_t slash = path.rfind('/');
    s->name = slash == std::string::npos ? path : path.substr(slash + 1);
    s->texturePath = path;
    return s;
}

} // namespace engine
