#pragma once
// The pictures, colours and label keys of the poster widgets, by the records' enumerations: the
// art half of the shared display data (the records themselves are PosterCraftingDisplayData).
// Every picture is a sprite path under "Posters/"; a value outside its enumeration's range gives
// no sprite (nullptr), so an image shows nothing rather than a wrong picture.
#include "engine/core/Color.h"
#include "engine/core/Sprite.h"
#include "game/collection/PosterTypes.h"

#include <string>

class PosterArt
{
public:
    /// The index of the upgrade-item and forge lists of a kind: LUCK 0, TOOLS 1, OUTFIT 2, WEALTH 3;
    /// -1 for any other value.
    static int kindIndex(PosterCardBoostType kind);
    /// The neutral entry of the forge's type and banner lists, shown while nothing is chosen.
    static constexpr int kNeutralIndex = 4;

    static engine::SpriteRef banner(PosterCardRarityType rarity);
    static engine::SpriteRef rarityLetter(PosterCardRarityType rarity);
    static engine::Color cardColor(PosterCardRarityType rarity);
    /// The stat icon of a card's kind (the card widgets' list, indexed by kind - 1).
    static engine::SpriteRef statIcon(PosterCardBoostType kind);
    static engine::SpriteRef category(PosterCardBoostType kind);
    static engine::SpriteRef cardType(CARDTYPE type);

    /// The lists of upgrade items and the forge preview, by kindIndex (0 to 4).
    static engine::SpriteRef upgradeItemPicture(int index);
    static engine::SpriteRef upgradeItemBanner(int index);
    static engine::SpriteRef upgradeItemStatIcon(int index);

    static std::string categoryNameKey(PosterCardBoostType kind);
    static std::string cardNameKey(CARDTYPE type);
    static std::string statDescriptionKey(PosterCardBoostType kind);
};
