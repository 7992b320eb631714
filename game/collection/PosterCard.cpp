/*
 * Derives a card type's rarity and boost kind and groups cards into counted entries for display.
 * Grouping merges exactly equal cards, then orders the entries by rarity, and then gathers each
 * type's entries by rising value. The last step takes its type order from the result of the rarity
 * step, so the two sorts can't be swapped.
 */
#include "game/collection/PosterCard.h"

#include <algorithm>
#include <array>

namespace
{
using R = PosterCardRarityType;

/// The rarity of each card type, indexed by CARDTYPE.
constexpr std::array<R, PosterTypes::kCardTypes> kRarities{
    R::COMMON,    R::COMMON, R::RARE,   R::RARE, R::EPIC,    // Slingshot .. TNT
    R::LEGENDARY, R::COMMON, R::COMMON, R::RARE, R::RARE,    // TommyGun .. RabbitPaw
    R::EPIC,      R::COMMON, R::COMMON, R::RARE, R::EPIC,    // Clover .. GoldIngot
    R::LEGENDARY, R::COMMON, R::RARE,   R::EPIC, R::COMMON}; // Ruby .. Fedora

int rarityRank(R rarity)
{
    switch (rarity)
    {
    case R::COMMON:
        return 0;
    case R::RARE:
        return 1;
    case R::EPIC:
        return 2;
    // Takes in LEGENDARY and any value outside the enumeration, which thus sort last.
    default:
        return 3;
    }
}
} // namespace

std::string PosterCard::toString() const
{
    return PosterTypes::name(cardtype) + " " + PosterTypes::name(posterBonus.boostType) + " " +
           std::to_string(posterBonus.value) + " " + PosterTypes::name(_rarityType);
}

PosterCardRarityType PosterCard::rarityOfType(CARDTYPE type)
{
    // The check keeps the index inside the table. A new card type needs its entry at the matching
    // position in kRarities.
    return PosterTypes::isCardType(type) ? kRarities[static_cast<size_t>(type)] : R::COMMON;
}

// Works by number ranges, so reordering CARDTYPE changes the kinds. Clover at 10 is still LUCK,
// Ruby at 15 WEALTH and Fedora at 19 OUTFIT; 0 to 5 and any value outside the ranges give TOOLS.
PosterCardBoostType PosterCard::boostTypeOfType(CARDTYPE type)
{
    const int n = static_cast<int>(type);
    if (n >= 6 && n <= 10)
        return PosterCardBoostType::LUCK;
    if (n >= 11 && n <= 15)
        return PosterCardBoostType::WEALTH;
    if (n >= 16 && n <= 19)
        return PosterCardBoostType::OUTFIT;
    return PosterCardBoostType::TOOLS;
}

// Rarity is left out of the comparison, so cards that differ only there count as the same.
bool PosterCard::areCardsExactlyTheSame(const PosterCard& existingCard, const PosterCard& newCard)
{
    return existingCard.cardtype == newCard.cardtype &&
           existingCard.posterBonus.boostType == newCard.posterBonus.boostType &&
           existingCard.posterBonus.value == newCard.posterBonus.value;
}

std::pair<PosterCard, int>* PosterCard::returnElementOfDictionaryIfExactCardAlreadyExists(CardCounts& counts,
                                                                                          const PosterCard& card)
{
    // Returns a pointer into the list itself, so the caller can raise the count in place; it holds
    // only until the list grows.
    for (auto& entry : counts)
        if (areCardsExactlyTheSame(entry.first, card))
            return &entry;
    return nullptr;
}

PosterCard::CardCounts PosterCard::sortCraftingCards(const std::vector<PosterCard>& displayedCraftingCards)
{
    CardCounts grouped;
    for (const PosterCard& card : displayedCraftingCards)
    {
        if (auto* entry = returnElementOfDictionaryIfExactCardAlreadyExists(grouped, card))
            ++entry->second;
        else
            grouped.emplace_back(card, 1);
    }
    // Cards of an epic type with value 7 and a common type with values 5 and 2 come out as common
    // 2, common 5, epic 7.
    return sortDictionaryByBonusValue(sortDictionaryByRarityType(grouped));
}

PosterCard::CardCounts PosterCard::sortDictionaryByRarityType(const CardCounts& counts)
{
    CardCounts sorted = counts;
    // Stable, so entries of equal rarity keep the order in which their cards first appeared.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b)
                     { return rarityRank(a.first._rarityType) < rarityRank(b.first._rarityType); });
    return sorted;
}

PosterCard::CardCounts PosterCard::sortDictionaryByBonusValue(const CardCounts& counts)
{
    std::vector<PosterCard> keys;
    for (const auto& entry : counts)
        keys.push_back(entry.first);
    // Two keys are never exactly the same, so each key finds its own entry.
    CardCounts lookup = counts;
    CardCounts sorted;
    for (const PosterCard& key : sortListByCardTypeAndBoostValue(keys))
        if (auto* entry = returnElementOfDictionaryIfExactCardAlreadyExists(lookup, key))
            sorted.push_back(*entry);
    return sorted;
}

std::vector<PosterCard> PosterCard::sortListByCardTypeAndBoostValue(const std::vector<PosterCard>& cards)
{
    // Records each type once, in order of first appearance; this ranks the types instead of their
    // enumeration value.
    std::vector<CARDTYPE> typeOrder;
    for (const PosterCard& card : cards)
        if (std::find(typeOrder.begin(), typeOrder.end(), card.cardtype) == typeOrder.end())
            typeOrder.push_back(card.cardtype);
    const auto firstSeen = [&](CARDTYPE type)
    { return std::find(typeOrder.begin(), typeOrder.end(), type) - typeOrder.begin(); };
    std::vector<PosterCard> sorted = cards;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const PosterCard& a, const PosterCard& b)
                     {
                         // Types are compared before values, which keeps a type's cards together:
                         // A5, B2, A1 becomes A1, A5, B2.
                         if (a.cardtype != b.cardtype)
                             return firstSeen(a.cardtype) < firstSeen(b.cardtype);
                         return a.posterBonus.value < b.posterBonus.value;
                     });
    return sorted;
}
