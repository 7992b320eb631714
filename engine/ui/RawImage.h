#pragma once
// A texture on a canvas by path (the same lookup and placeholder art as sprites), drawn over the
// rect with a uv rectangle; a video player may hand it a texture path to show.
#include "engine/ui/Graphic.h"

#include <string>

namespace engine
{

class RawImage : public Graphic
{
public:
    const std::string& texturePath() const { return _texturePath; }
    void setTexturePath(std::string path) { _texturePath = std::move(path); }
    /// The part of the texture shown: x, y from the top left, in texture coordinates (0 to 1).
    Rect uvRect() const { return _uvRect; }
    void setUvRect(Rect r) { _uvRect = r; }

    SpriteRef sprite() const override;
    void setSprite(SpriteRef sprite) override;
    void draw(Painter& painter, float groupAlpha) override;

private:
    std::string _texturePath;
    Rect _uvRect{0.f, 0.f, 1.f, 1.f};
};

} // namespace engine
