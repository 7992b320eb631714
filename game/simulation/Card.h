#pragma once
// A worker card: a card id within its stage kind, the stage kind whose values it raises, its
// rarity, its level (0 for a new card, shown as level + 1) and whether it is its stage kind's
// active card, as the card file holds it (members in this order). Two cards are the same card
// when id and stage kind agree; the rarity is not compared. The class-wide tables give the factor
// of a rarity's level and the copies that raise a level; the highest level of a rarity is the
// length of its table of copies.
#include "engine/core/Color.h"
#include "engine/core/Sprite.h"
#include "game/simulation/IdleBaseTypes.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <optional>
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

    static constexpr int kCardsPerIdleType = 20;
    /// The infixes of the keys of a card's outfit name, cool text and colour.
    static constexpr const char* kOutfitInfix = "WON_";
    static constexpr const char* kCoolTextInfix = "WCN_";
    static constexpr const char* kColorInfix = "WC_";

    bool isSame(const Card& other) const { return cardId == other.cardId && idleType == other.idleType; }

    /// The factor of a level in the rarity's table (single precision); past the table's end its last
    /// entry; 0 for a rarity outside the four.
    static float getFactor4RarityAndLevel(RarityType rarityType, int cardLevel);
    float getFactor() const { return getFactor4RarityAndLevel(rarity, level); }
    /// The copies that raise a card of the rarity from the level to the next; 0 past the table's end
    /// (from the highest level on) or for a rarity outside the four.
    static int getNeededCards4RarityAndLevel(RarityType rarityType, int cardLevel);
    int getNeededCards() const { return getNeededCards4RarityAndLevel(rarity, level); }
    /// Common 20, Rare 17, Epic and Legendary 15; 0 for a rarity outside the four.
    static int getMaxLevel(RarityType rarityType);
    /// The rarity of a catalogue id: Common 0-7, Rare 8-13, Epic 14-17, Legendary 18-19; none else.
    static std::optional<RarityType> rarityOfId(int id);
    /// The number of a card within its rarity, from 1 (Rare card 8 is number 1).
    static int numberInRarity(RarityType rarityType, int id) { return id + 1 - firstIdOf(rarityType); }
    /// Stage letter + infix + rarity + "Card" + number ("FWON_CommonCard1", "BWC_LegendaryCard2").
    static std::string propertyKey(IdleBaseTypes::IdleType kind, RarityType rarityType, int number, const char* infix);
    /// "Floor;Common;0;3;False": stage kind, rarity, level, card id and active flag.
    std::string ToString() const;
    /// The localized outfit name, key stage letter + "WON_" + rarity + "Card" + number of the card
    /// within its rarity ("FWON_CommonCard1" for Floor card 0).
    std::string OutfitName() const;
    /// The localized cool text, key stage letter + "WCN_" + rarity + "Card" + number.
    std::string CoolText() const;
    /// The worker picture, its coloured overlay and the overlay's colour; the pictures come from the
    /// open business's scene-element folder ("A1" when none is open).
    engine::SpriteRef getNormalSprite() const;
    engine::SpriteRef getNormalSpriteForeground() const;
    /// The card's colour (from the worker-card manager; white while none is installed).
    engine::Color getNormalSpriteForegroundColor() const;
    /// The background of a card not owned: "ChestScene/background_content_" + rarity + "_locked".
    engine::SpriteRef getLockedSprite() const;
    /// The frame of an owned card: "ChestScene/background_content_" + rarity; the flag changes nothing.
    engine::SpriteRef getFrameSprite(bool selected = false) const;
    /// The open business scene's id, "A1" when none is open.
    static std::string getSceneId();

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
