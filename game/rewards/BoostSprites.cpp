/*
 * Checks a boost factor against a fixed list and, when it is listed, builds the picture's path
 * from the number.
 */
#include "game/rewards/BoostSprites.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{
constexpr std::array<int, 10> kFactorsWithPicture{2, 4, 5, 10, 20, 50, 100, 500, 1000, 2000};
}

bool BoostSprites::hasSprite(int factor)
{
    return std::find(kFactorsWithPicture.begin(), kFactorsWithPicture.end(), factor) != kFactorsWithPicture.end();
}

engine::SpriteRef BoostSprites::getSprite(int factor)
{
    // Factor 3 ends here with nullptr; factor 20 goes on to "Sprites/Boosts/x20Boost".
    if (!hasSprite(factor))
        return nullptr;
    return engine::spriteFromPath("Sprites/Boosts/x" + std::to_string(factor) + "Boost");
}
