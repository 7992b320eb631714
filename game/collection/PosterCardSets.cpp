/*
 * Routes grants, counts and openings of card sets to the attached poster collection, and counts
 * grants per rarity while none is attached. The single object lives in process state and is
 * reached through the service, whose provider first takes over what the neutral answer had
 * counted. A starting collection attaches itself, loads, and then takes the pending sets.
 */
#include "game/collection/PosterCardSets.h"

#include "engine/core/ProcessState.h"
#include "game/collection/CardDeck.h"
#include "game/collection/PosterCardSetManager.h"
#include "game/collection/PosterController.h"
#include "game/foundation/Service.h"

namespace
{
IPosterCardSets& makeCardSets(IPosterCardSets& neutral)
{
    PosterCardSets& sets = engine::processState<PosterCardSets>();
    // Adds the counts of the neutral answer to the pending ones, so grants made before this object
    // existed are handed over like later ones.
    for (int r = 0; r < 4; ++r)
        sets.pending[static_cast<size_t>(r)] += neutral.grantedCardSets(static_cast<CardSetRarity>(r));
    return sets;
}

const Service<IPosterCardSets>::Provider g_provider(&makeCardSets);
} // namespace

PosterCardSets& PosterCardSets::getInstance()
{
    // Called for its effect: the first use runs makeCardSets, so the neutral counts are taken over
    // before the object is reached directly.
    Service<IPosterCardSets>::get();
    return engine::processState<PosterCardSets>();
}

void PosterCardSets::attach(PosterController& collection)
{
    getInstance()._collection = &collection;
}

void PosterCardSets::detach(PosterController& collection)
{
    PosterCardSets& sets = getInstance();
    // Only the attached collection may clear the link; one destroyed after its successor attached
    // must not cut the successor off.
    if (sets._collection.get() == &collection)
        sets._collection = nullptr;
}

void PosterCardSets::handOverPendingGrants(PosterController& collection)
{
    PosterCardSets& sets = getInstance();
    bool handed = false;
    // Sets go straight into the owned list because addNewPosterCardSet would save once per set.
    // Each count falls to 0 as its sets move, so a second call hands over nothing.
    for (size_t r = 0; r < sets.pending.size(); ++r)
        for (; sets.pending[r] > 0; --sets.pending[r], handed = true)
            collection.getAllOwnedPosterCardSets().push_back(
                PosterCardSet{posterRarity(static_cast<CardSetRarity>(r))});
    if (handed)
        collection.save();
}

void PosterCardSets::addNewPosterCardSet(CardSetRarity rarity)
{
    const auto r = static_cast<size_t>(rarity);
    // A negative rarity turns into a huge unsigned number, so this one comparison covers both
    // ends.
    if (r >= pending.size())
        return;
    if (PosterController* collection = _collection.get())
        collection->addNewPosterCardSet(PosterCardSet{posterRarity(rarity)});
    else
        ++pending[r];
}

int PosterCardSets::grantedCardSets(CardSetRarity rarity) const
{
    const auto r = static_cast<size_t>(rarity);
    if (r >= pending.size())
        return 0;
    if (const PosterController* collection = _collection.get())
        return static_cast<int>(collection->getAllCardsetsForPosterType(posterRarity(rarity)).size());
    return pending[r];
}

std::vector<PosterCard> PosterCardSets::draw(int rarity)
{
    PosterCardSetManager* catalogue = PosterCardSetManager::getInstance();
    // Here the rarity is the poster rarity, 1 to 4, not the 0 to 3 of CardSetRarity.
    if (!_collection.get() || !catalogue || !PosterTypes::isRarity(static_cast<PosterCardRarityType>(rarity)))
        return {};
    return catalogue->openCardSet(static_cast<PosterCardRarityType>(rarity));
}

int PosterCardSets::openCardSet(int rarity)
{
    return static_cast<int>(draw(rarity).size());
}

int PosterCardSets::openCardSetIntoDeck(int rarity, engine::GameObject& deckParent)
{
    const std::vector<PosterCard> cards = draw(rarity);
    if (!cards.empty())
        CardDeck::create(deckParent, cards);
    return static_cast<int>(cards.size());
}

int PosterCardSets::cardPacksOpened() const
{
    return PosterController::getCardPacksOpened();
}

void PosterCardSets::setCardPacksOpened(int opened)
{
    PosterController::setCardPacksOpened(opened);
}
