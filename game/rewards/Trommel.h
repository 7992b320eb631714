#pragma once
// The revolver's cylinder view: six chambers (index = chamber), each a bullet picture and an icon of
// its reward above it, the instant-cash label on chamber 0 and the round number. A chamber's bullet is
// shown while it is loaded, as a death bullet or a plain bullet; its icon is shown while it has one.
// When the scene starts every chamber is loaded without death bullets, entry 0 of the round-1 icons
// becomes the coin of the current city and the icons are set from them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"

#include <array>
#include <string>

namespace engine
{
class Image;
class Text;
} // namespace engine

class Trommel : public engine::Component
{
public:
    static constexpr int kChambers = 6;

    std::array<bool, kChambers> ChamberLoaded{};
    std::array<bool, kChambers> isDeathBullet{};
    std::array<engine::Ref<engine::Image>, kChambers> Bullets;
    std::array<engine::Ref<engine::Image>, kChambers> Boosts1;
    std::array<engine::SpriteRef, kChambers> BoostSprites;
    std::array<engine::SpriteRef, kChambers> defaultSprites;
    /// One coin per city, New York to Las Vegas.
    std::array<engine::SpriteRef, 4> coinSprites;
    engine::SpriteRef _deathBulletSprite;
    engine::SpriteRef _defaultBullet;
    engine::Ref<engine::Text> instantCashText;
    engine::Ref<engine::Text> _cylinderText;

    /// All chambers loaded without death bullets, the round-1 icons, the label "1h" shown, round "1".
    void resetCylinder();
    /// The chamber's bullet goes and its icon is cleared.
    void emptyChamber(int chamber);
    /// The chamber holds a loaded death bullet.
    void loadDeathBullet(int chamber);
    void setIcon(int chamber, engine::SpriteRef sprite);
    void showInstantCashLabel(bool shown);
    void setInstantCashText(const std::string& text);
    void setCylinderText(int round);
    /// The bullet object of a chamber (nullptr outside 0-5), where the reload effects appear.
    engine::GameObject* bulletObject(int chamber) const;

protected:
    void start() override;

private:
    void showChamber(int chamber);
};
