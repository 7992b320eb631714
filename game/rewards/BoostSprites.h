#pragma once
// The pictures of boosts, chosen by factor: x2, x4, x5, x10, x20, x50, x100, x500, x1000 and x2000
// have one each (drawn from the path "Sprites/Boosts/x<factor>Boost"); any other factor has none.
#include "engine/core/Sprite.h"

class BoostSprites
{
public:
    /// The picture of the factor, or nullptr.
    static engine::SpriteRef getSprite(int factor);
    static bool hasSprite(int factor);
};
