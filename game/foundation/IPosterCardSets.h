#pragma once
// The owned unopened poster card sets; the poster collection implements it (installed through
// Service<IPosterCardSets>). Until it exists the neutral answer counts the granted sets per rarity
// and opens none: it has no poster cards to draw, so an opening yields nothing and consumes nothing.
#include <array>

namespace engine
{
class GameObject;
}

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
    /// The poster-card rarities, 1 common to 4 legendary, as the chest inventory numbers them.
    static constexpr int COMMON = 1, RARE = 2, EPIC = 3, LEGENDARY = 4;

    virtual ~IPosterCardSets() = default;
    /// One new, unopened card set of the rarity.
    virtual void addNewPosterCardSet(CardSetRarity rarity) { ++_granted[static_cast<size_t>(rarity)]; }
    /// The sets granted through this answer, per rarity.
    virtual int grantedCardSets(CardSetRarity rarity) const { return _granted[static_cast<size_t>(rarity)]; }

    /// The owned unopened sets of the poster rarity (0 outside 1 to 4).
    int getAllCardsetsForPosterType(int rarity) const
    {
        return valid(rarity) ? grantedCardSets(static_cast<CardSetRarity>(rarity - 1)) : 0;
    }
    void addCardSet(int rarity)
    {
        if (valid(rarity))
            addNewPosterCardSet(static_cast<CardSetRarity>(rarity - 1));
    }
    /// Draws the cards of one owned set of the poster rarity into the collection, removes the set and
    /// counts an opened card pack; the number of cards drawn (0: nothing was drawn and nothing consumed).
    virtual int openCardSet(int rarity)
    {
        (void)rarity;
        return 0;
    }
    /// As openCardSet, and lays the drawn cards out in a new card deck under `deckParent`.
    virtual int openCardSetIntoDeck(int rarity, engine::GameObject& deckParent)
    {
        (void)deckParent;
        return openCardSet(rarity);
    }
    /// Card packs opened, for the daily quests.
    virtual int cardPacksOpened() const { return 0; }
    /// 0 resets the count (the daily quests' day reset), any other value adds to it.
    virtual void setCardPacksOpened(int opened) { (void)opened; }
    bool anyCardSet() const
    {
        for (int r = COMMON; r <= LEGENDARY; ++r)
            if (getAllCardsetsForPosterType(r) > 0)
                return true;
        return false;
    }

private:
    static bool valid(int rarity) { return rarity >= COMMON && rarity <= LEGENDARY; }
    std::array<int, 4> _granted{};
};
