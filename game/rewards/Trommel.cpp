/*
 * Keeps the state of the chambers in parallel arrays and copies it to the pictures one chamber at
 * a time. The public setters check the index, change the arrays and then call showChamber, which
 * alone touches the bullet and icon images. Code that writes the public arrays directly therefore
 * sees no change on screen until that chamber is redrawn.
 */
#include "game/rewards/Trommel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ZylLogger.h"

namespace
{
// Checked before the casts to size_t, where -1 would turn into a huge index.
bool valid(int chamber)
{
    return chamber >= 0 && chamber < Trommel::kChambers;
}
} // namespace

void Trommel::start()
{
    GameManager* game = GameManager::find();
    const int city = game ? static_cast<int>(game->getCurrentLocation()) : 0;
    // Cities count from 1 and the coins from 0, so city 3 takes coinSprites[2]. Without a game
    // manager the city is 0 and the first coin is used.
    if (city >= 1 && city <= 4)
        defaultSprites[0] = coinSprites[static_cast<size_t>(city - 1)];
    else
    {
        ZylLogger::Info("Didnt found coin for location = " + std::to_string(city));
        defaultSprites[0] = coinSprites[0];
    }
    // Must follow the choice of the coin, because the reset copies defaultSprites into the
    // chambers.
    resetCylinder();
}

void Trommel::resetCylinder()
{
    for (int chamber = 0; chamber < kChambers; ++chamber)
    {
        ChamberLoaded[static_cast<size_t>(chamber)] = true;
        isDeathBullet[static_cast<size_t>(chamber)] = false;
        BoostSprites[static_cast<size_t>(chamber)] = defaultSprites[static_cast<size_t>(chamber)];
        showChamber(chamber);
    }
    setInstantCashText("1h");
    showInstantCashLabel(true);
    setCylinderText(1);
}

void Trommel::emptyChamber(int chamber)
{
    if (!valid(chamber))
        return;
    ChamberLoaded[static_cast<size_t>(chamber)] = false;
    BoostSprites[static_cast<size_t>(chamber)] = nullptr;
    showChamber(chamber);
}

// Leaves the chamber's icon as it is; a caller that wants another one sets it through setIcon.
void Trommel::loadDeathBullet(int chamber)
{
    if (!valid(chamber))
        return;
    ChamberLoaded[static_cast<size_t>(chamber)] = true;
    isDeathBullet[static_cast<size_t>(chamber)] = true;
    showChamber(chamber);
}

void Trommel::setIcon(int chamber, engine::SpriteRef sprite)
{
    if (!valid(chamber))
        return;
    BoostSprites[static_cast<size_t>(chamber)] = std::move(sprite);
    showChamber(chamber);
}

void Trommel::showInstantCashLabel(bool shown)
{
    if (engine::Text* text = instantCashText.get())
        text->gameObject().setActive(shown);
}

void Trommel::setInstantCashText(const std::string& text)
{
    if (engine::Text* label = instantCashText.get())
        label->setText(text);
}

void Trommel::setCylinderText(int round)
{
    if (engine::Text* text = _cylinderText.get())
        text->setText(std::to_string(round));
}

engine::GameObject* Trommel::bulletObject(int chamber) const
{
    engine::Image* bullet = valid(chamber) ? Bullets[static_cast<size_t>(chamber)].get() : nullptr;
    return bullet ? &bullet->gameObject() : nullptr;
}

// Does not check the index: callers must pass 0 to 5.
void Trommel::showChamber(int chamber)
{
    const auto i = static_cast<size_t>(chamber);
    if (engine::Image* bullet = Bullets[i].get())
    {
        bullet->setSprite(isDeathBullet[i] ? _deathBulletSprite : _defaultBullet);
        bullet->setEnabled(ChamberLoaded[i]);
    }
    if (engine::Image* icon = Boosts1[i].get())
    {
        icon->setSprite(BoostSprites[i]);
        icon->gameObject().setActive(BoostSprites[i] != nullptr);
    }
}
