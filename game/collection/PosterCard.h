#pragma once
// A poster card: a card type with its rarity and one bonus. Two cards are exactly the same when
// card type, boost kind and value agree (the rarity is not compared); owned cards are removed and
// grouped for display by that rule. The static operations order card lists for display: by rarity
// from COMMON to LEGENDARY, then by card type in order of first appearance, then by value.
#include "game/collection/PosterTypes.h"

#include <utility>
#include <vector>

struct PosterCard
{
    /// A representative card and how many cards of the list are exactly the same as it, in order.
    using CardCounts = std::vector<std::pair<PosterCard, int>>;

    CARDTYPE cardtype = CARDTYPE::Slingshot;
    PosterBonus posterBonus;
    PosterCardRarityType _rarityType = PosterCardRarityType::COMMON;
    RAVELWICK_RECORD(PosterCard, cardtype, posterBonus, _rarityType)

    PosterCard() = default;
    PosterCard(CARDTYPE type, PosterBonus bonus, PosterCardRarityType rarity)
        : cardtype(type), posterBonus(bonus), _rarityType(rarity)
    {
    }

    /// "Cigar OUTFIT 3 COMMON", for log lines.
    std::string toString() const;

    /// The rarity every card of the type has (COMMON for a type that is no card's).
    static PosterCardRarityType rarityOfType(CARDTYPE type);
    /// Types 6 to 10 LUCK, 11 to 15 WEALTH, 16 to 19 OUTFIT, every other value TOOLS.
    static PosterCardBoostType boostTypeOfType(CARDTYPE type);

    static bool areCardsExactlyTheSame(const PosterCard& existingCard, const PosterCard& newCard);
    /// Groups the list and orders the groups for display; every group of the list once.
    static CardCounts sortCraftingCards(const std::vector<PosterCard>& displayedCraftingCards);
    /// The entry whose card is exactly the same as `card`, or nullptr.
    static std::pair<PosterCard, int>* returnElementOfDictionaryIfExactCardAlreadyExists(CardCounts& counts,
                                                                                         const PosterCard& card);
    /// The COMMON entries, then RARE, then EPIC, then all others, each group in its previous order.
    static CardCounts sortDictionaryByRarityType(const CardCounts& counts);
    /// The entries in the order of sortListByCardTypeAndBoostValue of their cards.
    static CardCounts sortDictionaryByBonusValue(const CardCounts& counts);
    /// Card types in the order they first occur; within one type ascending value (stable).
    static std::vector<PosterCard> sortListByCardTypeAndBoostValue(const std::vector<PosterCard>& cards);
};
