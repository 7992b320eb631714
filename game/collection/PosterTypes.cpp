/*
 * Turns the poster enumerations into readable names through tables indexed by their numeric
 * values. Each overload passes its table to nameAt, along with the first value where the
 * enumeration does not start at 0; numbers outside a table come back as digits, so every value
 * gives some text.
 */
#include "game/collection/PosterTypes.h"

#include <array>

namespace
{
/// The name of `value` in a table that starts at `first`; the number itself outside the table.
template <size_t N> std::string nameAt(const std::array<const char*, N>& names, int value, int first = 0)
{
    // With `first` 1, RARE (2) gives index 1, while a stray 0 gives -1 and returns "0".
    const int index = value - first;
    if (index < 0 || static_cast<size_t>(index) >= N)
        return std::to_string(value);
    return names[static_cast<size_t>(index)];
}

// Position is meaning here: entries must follow the order of CARDTYPE, with Random last at 20.
constexpr std::array<const char*, 21> kCardTypeNames{
    "Slingshot", "BrassKnuckle", "SwitchBlade", "Revolver",   "TNT",    "TommyGun", "Dice",
    "Horseshoe", "Talisman",     "RabbitPaw",   "Clover",     "Coins",  "Bills",    "GoldCoins",
    "GoldIngot", "Ruby",         "Cigar",       "ViolinCase", "Shades", "Fedora",   "Random"};
constexpr std::array<const char*, 20> kElementNames{
    "Car01", "Car02", "Car03", "Car04", "Car05", "Home01",  "Home02",  "Home03",  "Home04",  "Home05",
    "Mob01", "Mob02", "Mob03", "Mob04", "Mob05", "Bling01", "Bling02", "Bling03", "Bling04", "Bling05"};
} // namespace

std::string PosterTypes::name(PosterCardBoostType kind)
{
    return nameAt(std::array<const char*, 5>{"LUCK", "OUTFIT", "WEALTH", "TOOLS", "Random"}, static_cast<int>(kind), 1);
}

std::string PosterTypes::name(PosterCardRarityType rarity)
{
    return nameAt(std::array<const char*, 4>{"COMMON", "RARE", "EPIC", "LEGENDARY"}, static_cast<int>(rarity), 1);
}

std::string PosterTypes::name(PosterElementType type)
{
    return nameAt(std::array<const char*, 4>{"MOB", "HOUSE", "CAR", "BlingBling"}, static_cast<int>(type));
}

std::string PosterTypes::name(POSTERELEMENTID id)
{
    return nameAt(kElementNames, static_cast<int>(id));
}

std::string PosterTypes::name(CARDTYPE type)
{
    return nameAt(kCardTypeNames, static_cast<int>(type));
}
