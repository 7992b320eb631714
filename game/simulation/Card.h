#pragma once
// A worker card: a card id within its stage kind, the stage kind whose values it raises, its
// rarity, its level (0 for a new card, shown as level + 1) and whether it is its stage kind's
// active card, as the card file holds it (members in this order). Two cards are the same card
// when id and stage kind agree; the rarity is not compared.
#include "engine/core/Color.h"
#include "engine/core/Sprite.h"
#include "game/simulation/IdleBaseTypes.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>

struct Card
{
    enum class RarityType : int
    {
        Common = 0,
        Rare = 1,
        Epic = 2,
        Legendary = 3
    };

    Card() = default;
    Card(int id, IdleBaseTypes::IdleType kind, RarityType cardRarity, int cardLevel = 0, bool isActive = false)
        : cardId(id), idleType(kind), rarity(cardRarity), level(cardLevel), active(isActive)
    {
    }

    int CardId() const { return cardId; }
    IdleBaseTypes::IdleType IdleType() const { return idleType; }
    RarityType Rarity() const { return rarity; }
    int Level() const { return level; }
    bool Active() const { return active; }

    bool isSame(const Card& other) const { return cardId == other.cardId && idleType == other.idleType; }
    /// "Floor;Common;0;3;False": stage kind, rarity, level, card id and active flag.
    std::string ToString() const;
    /// The localized outfit name, key stage letter + "WON_" + rarity + "Card" + number of the card
    /// within its rarity ("FWON_CommonCard1" for Floor card 0).
    std::string OutfitName() const;
    /// The worker picture, its coloured overlay and the overlay's colour; the pictures come from the
    /// open business's scene-element folder ("A1" when none is open).
    engine::SpriteRef getNormalSprite() const;
    engine::SpriteRef getNormalSpriteForeground() const;
    engine::Color getNormalSpriteForegroundColor() const { return engine::Color::white(); }

    static std::string idleTypeName(IdleBaseTypes::IdleType kind);
    static std::string rarityName(RarityType rarity);
    /// The first card id of a rarity: Common 0, Rare 8, Epic 14, Legendary 18.
    static int firstIdOf(RarityType rarity);

    int32_t cardId = 0;
    IdleBaseTypes::IdleType idleType = IdleBaseTypes::IdleType::Floor;
    RarityType rarity = RarityType::Common;
    int32_t level = 0;
    bool active = false;

    RAVELWICK_RECORD(Card, cardId, idleType, rarity, level, active)
};
