#pragma once
// The enumerations of the poster layer, stored as 32-bit integers (numbers in the poster file), and
// the small records that carry them. `Random` of the boost kinds and card types is a wildcard of the
// card filters and is never carried by a card.
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>

enum class PosterCardBoostType : int32_t
{
    LUCK = 1,
    OUTFIT = 2,
    WEALTH = 3,
    TOOLS = 4,
    Random = 5
};

enum class PosterCardRarityType : int32_t
{
    COMMON = 1,
    RARE = 2,
    EPIC = 3,
    LEGENDARY = 4
};

/// The four slots of the poster.
enum class PosterElementType : int32_t
{
    MOB = 0,
    HOUSE = 1,
    CAR = 2,
    BlingBling = 3
};

enum class POSTERELEMENTID : int32_t
{
    Car01 = 0,
    Car02,
    Car03,
    Car04,
    Car05,
    Home01,
    Home02,
    Home03,
    Home04,
    Home05,
    Mob01,
    Mob02,
    Mob03,
    Mob04,
    Mob05,
    Bling01,
    Bling02,
    Bling03,
    Bling04,
    Bling05
};

enum class CARDTYPE : int32_t
{
    Slingshot = 0,
    BrassKnuckle,
    SwitchBlade,
    Revolver,
    TNT,
    TommyGun,
    Dice,
    Horseshoe,
    Talisman,
    RabbitPaw,
    Clover,
    Coins,
    Bills,
    GoldCoins,
    GoldIngot,
    Ruby,
    Cigar,
    ViolinCase,
    Shades,
    Fedora,
    Random
};

/// Names and ranges of the enumerations.
class PosterTypes
{
public:
    static constexpr int kCardTypes = 20;
    static constexpr int kElements = 20;

    static std::string name(PosterCardBoostType kind);
    static std::string name(PosterCardRarityType rarity);
    static std::string name(PosterElementType type);
    static std::string name(POSTERELEMENTID id);
    static std::string name(CARDTYPE type);

    /// A kind a card or an upgrade item can carry: LUCK to TOOLS.
    static bool isCardBoostType(PosterCardBoostType kind) { return within(kind, 1, 4); }
    static bool isRarity(PosterCardRarityType rarity) { return within(rarity, 1, 4); }
    static bool isElementType(PosterElementType type) { return within(type, 0, 3); }
    static bool isElementId(POSTERELEMENTID id) { return within(id, 0, kElements - 1); }
    /// A type a card can carry: Slingshot to Fedora.
    static bool isCardType(CARDTYPE type) { return within(type, 0, kCardTypes - 1); }

private:
    template <class E> static bool within(E value, int lowest, int highest)
    {
        const int n = static_cast<int>(value);
        return n >= lowest && n <= highest;
    }
};

/// One bonus: a boost kind with its points.
struct PosterBonus
{
    PosterCardBoostType boostType = PosterCardBoostType::LUCK;
    int32_t value = 0;
    RAVELWICK_RECORD(PosterBonus, boostType, value)
};

/// An unopened card set; it carries nothing but its rarity.
struct PosterCardSet
{
    PosterCardRarityType posterCardSetRarityType = PosterCardRarityType::COMMON;
    RAVELWICK_RECORD(PosterCardSet, posterCardSetRarityType)
};

/// A forged upgrade item: the points it adds to each of an element's cards of its kind. Two items
/// are the same when amount and kind agree.
struct PosterUpgradeItem
{
    int32_t upgradeAmount = 0;
    PosterCardBoostType posterCardBoostType = PosterCardBoostType::LUCK;
    RAVELWICK_RECORD(PosterUpgradeItem, upgradeAmount, posterCardBoostType)

    bool operator==(const PosterUpgradeItem&) const = default;
};
