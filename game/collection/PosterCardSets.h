#pragma once
// The game's card-set seam (Service<IPosterCardSets>): grants, counts and openings of card sets go
// to the poster collection of the open business scene (the chest inventory opens them here). Made on first use; sets
// granted while no collection lives (and those the neutral answer counted before) are kept and handed to the next
// collection when it starts, which adds and saves them.
#include "engine/core/Ref.h"
#include "game/collection/PosterCard.h"
#include "game/foundation/IPosterCardSets.h"

#include <array>
#include <vector>

class PosterController;

class PosterCardSets : public IPosterCardSets
{
public:
    static PosterCardSets& getInstance();
    /// The collection that receives grants from now on (until it detaches).
    static void attach(PosterController& collection);
    static void detach(PosterController& collection);
    /// Adds the sets kept while no collection lived to the collection.
    static void handOverPendingGrants(PosterController& collection);

    void addNewPosterCardSet(CardSetRarity rarity) override;
    /// The owned unopened sets of the rarity.
    int grantedCardSets(CardSetRarity rarity) const override;
    /// Opens one owned set of the poster rarity (1 to 4) as one change of the collection; the number
    /// of cards drawn (0 without a collection or without such a set: nothing changed).
    int openCardSet(int rarity) override;
    /// As openCardSet; the drawn cards go into a new card deck under `deckParent` (none when nothing was drawn).
    int openCardSetIntoDeck(int rarity, engine::GameObject& deckParent) override;
    int cardPacksOpened() const override;
    /// The daily quests' reset of the opened-sets count.
    void setCardPacksOpened(int opened) override;

    static PosterCardRarityType posterRarity(CardSetRarity rarity)
    {
        return static_cast<PosterCardRarityType>(static_cast<int>(rarity) + 1);
    }

    /// Sets kept while no collection lived, per rarity.
    std::array<int, 4> pending{};

private:
    std::vector<PosterCard> draw(int rarity);

    engine::Ref<PosterController> _collection;
};
