#pragma once
// The poster card sets a reward grants; the poster collection implements it (installed through
// Service<IPosterCardSets>). Until it exists the neutral answer counts the granted sets per rarity.
#include <array>

enum class CardSetRarity
{
    COMMON = 0,
    RARE = 1,
    EPIC = 2,
    LEGENDARY = 3
};

class IPosterCardSets
{
public:
    virtual ~IPosterCardSets() = default;
    /// One new, unopened card set of the rarity.
    virtual void addNewPosterCardSet(CardSetRarity rarity) { ++_granted[static_cast<size_t>(rarity)]; }
    /// The sets granted through this answer, per rarity.
    virtual int grantedCardSets(CardSetRarity rarity) const { return _granted[static_cast<size_t>(rarity)]; }

private:
    std::array<int, 4> _granted{};
};
