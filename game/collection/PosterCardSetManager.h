#pragma once
// The catalogue of the 20 basic poster cards and the opening of card sets. One instance per process
// at a time: the poster collection builds a new one, bound to itself, each time it starts, so the
// catalogue values are drawn anew on every load of a business scene (all cards of one type drawn
// while one catalogue lives have the same value). The very first COMMON set a player opens (the
// preference "FirstCardsetToOpen" is 0 or missing) holds four fixed cards. Every random draw goes
// through the engine's generator; all ranges include both ends.
#include "engine/core/Ref.h"
#include "game/collection/PosterCard.h"
#include "game/collection/PosterPersistency.h"

#include <array>
#include <memory>
#include <vector>

class PosterController;

class PosterCardSetManager
{
public:
    static constexpr const char* kFirstCardsetToOpenKey = "FirstCardsetToOpen";

    /// Builds a new catalogue bound to the collection and makes it the instance.
    static PosterCardSetManager& createCardSetManagerInstance(PosterController& posterController);
    /// The current instance; nullptr before any collection started.
    static PosterCardSetManager* getInstance();

    explicit PosterCardSetManager(PosterController* posterController);

    /// Opens one owned set of the rarity as one change of the collection: draws its cards, adds them,
    /// removes the set, counts the opened pack and saves once; only then is the first-set preference
    /// set. The drawn cards in draw order; empty, with nothing changed, when no such set is owned.
    std::vector<PosterCard> openCardSet(PosterCardRarityType cardsetRarityType);
    /// Draws the cards of a set of the rarity without adding them: the fixed four of the very first
    /// COMMON set, else the guaranteed cards and then random ones up to the drawn count.
    std::vector<PosterCard> drawCardSet(PosterCardRarityType cardsetRarityType);
    /// One random catalogue card of the rarity, added to the collection (which saves).
    PosterCard BuyPosterCard(PosterCardRarityType cardRarityType);
    /// One random catalogue card of the rarity, not added anywhere.
    PosterCard drawPosterCard(PosterCardRarityType cardRarityType);
    /// The rarity of one random card of a set of the rarity, by the per-mille table.
    PosterCardRarityType getRandomPosterCardRarityType(PosterCardRarityType chestRarityType);
    /// The guaranteed cards of a set: RARE 2 RARE; EPIC 3 RARE, 1 EPIC; LEGENDARY 5 RARE, 2 EPIC, 1
    /// LEGENDARY; none for others.
    std::vector<PosterCard> getDefaultPosterCardsForCardsetRarityType(PosterCardRarityType chestRarityType);
    /// A random card type of the rarity.
    CARDTYPE PosterCardMaterialByRarity(PosterCardRarityType rarityType);
    CARDTYPE getRandomCardMaterial(PosterCardRarityType rarityType) { return PosterCardMaterialByRarity(rarityType); }

    /// The random card count of a set: r uniform in [1, 101], then the column of the rarity.
    static int getRandomCardNumber(PosterCardRarityType postRarityType);
    static int getNumPosterCardsNeeded4CardSetOfRarity(PosterCardRarityType rarityType)
    {
        return getRandomCardNumber(rarityType);
    }
    static PosterCardBoostType getPosterCardBoostTypeByCardType(CARDTYPE _cardtype)
    {
        return PosterCard::boostTypeOfType(_cardtype);
    }
    /// A catalogue value: COMMON 3-5, RARE 6-10, EPIC 11-15, LEGENDARY 16-19, others like COMMON.
    static int getPostCardBoostValueByRarityType(PosterCardRarityType rarityType);
    static PosterBonus createNewPosterBoost(CARDTYPE cardtype, PosterCardRarityType rarityType);
    static bool isPlayerOpeningTheVeryFirstCommonCardset(PosterCardRarityType cardsetRarityType);

    /// Reads or writes the poster file for the bound collection.
    PosterPersistency::LoadResult LoadPosterElements();
    bool saveToJSONs();
    /// Logs the catalogue when it does not hold exactly 20 cards; changes nothing.
    void createDictionaryAtInit() const;

    /// The catalogue card of the type; nullptr for a type that is no card's.
    const PosterCard* catalogueCard(CARDTYPE type) const;
    const std::vector<PosterCard>& firstCardSetToOpen() const { return _firstCardSetToOpen; }

private:
    std::vector<PosterCard> _catalogue;
    std::vector<PosterCard> _firstCardSetToOpen;
    engine::Ref<PosterController> _posterController;
    PosterPersistency _posterPersistency;
};
