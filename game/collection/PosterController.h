#pragma once
// The poster collection of the player, a component on "Scripts" of every business scene: the
// crafted elements, loose cards, unopened card sets and forged upgrade items, and (process-wide)
// the active element of each element type and the count of opened card sets. It is the one place
// where these change, and it writes them all to the poster file after every change (through the
// catalogue's persistency, PosterCardSetManager::saveToJSONs).
//
// Lifecycle: awake builds a new catalogue bound to this collection, reads the poster file (a start
// without one empties the active list and the opened-set count), takes over card sets granted
// while no collection lived, and refreshes the poster bonus factors before the scene's first
// income figure. The active elements are the owned elements themselves (shared), so they stay
// valid across scene loads.
#include "engine/core/Component.h"
#include "engine/core/Sprite.h"
#include "game/collection/PosterSaveData.h"
#include "game/foundation/IPosterOwner.h"
#include "game/foundation/ISaveFileOwner.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class PosterController : public engine::Component, public IPosterOwner, public ISaveFileOwner
{
public:
    using ElementPtr = std::shared_ptr<PosterElement>;
    using BonusTotals = std::vector<std::pair<PosterCardBoostType, int>>;

    /// The collection of the open business scene, or nullptr.
    static PosterController* find();

    // Adding: each appends at the end of its list, then saves.
    void addNewPosterCard(const PosterCard& posterCardToAdd);
    void addNewPosterCardSet(const PosterCardSet& posterCardSetToAdd);
    void addNewPosterElement(const PosterElement& posterElementTOAdd);
    void addPosterUpgradeItem(const PosterUpgradeItem& posterUpgradeItem);

    // Removing.
    /// The first loose card exactly the same as the given one; no save (the callers save). False
    /// (logged) when none matches.
    bool removePosterCard(const PosterCard& posterCard);
    /// The first owned set of the rarity, counting an opened pack; no save. False when none is owned.
    bool removeCardSetForRarityType(PosterCardRarityType rarityType);
    /// The first item of the same amount and kind, then saves. False (logged) when none matches.
    bool removePosterUpgradeItem(const PosterUpgradeItem& posterUpgradeItem);
    /// The cards of one opened set of the rarity: appends them, removes one set of the rarity,
    /// counts the pack and saves, once.
    void addCardsOfOpenedSet(const std::vector<PosterCard>& cards, PosterCardRarityType rarityType);

    // Crafting and activation.
    /// Crafts a new, inactive element from four owned loose cards (two equal cards need two) and
    /// saves; refused (false, nothing changed) for an element id already owned or out of range, a
    /// type out of range, other than four cards, or a card not owned.
    bool createNewPosterElement(POSTERELEMENTID posterElementId, PosterElementType posterElementType,
                                const std::vector<PosterCard>& elementCards);
    /// Makes the owned element of that id the active one of its type (last in the active list,
    /// also when it was active already), clearing the flag of the one it replaces, then saves.
    /// False (logged) when no element of that id is owned.
    bool setActivePosterElement(POSTERELEMENTID posterElementId);
    void deactiveOldPosterElement(int index);
    /// False (logged) when no element of that id is owned.
    bool setElementInTotalListToActivationState(POSTERELEMENTID posterelementid, bool state);

    // Queries.
    std::vector<PosterCardSet> getAllCardsetsForPosterType(PosterCardRarityType posterCardRarityType) const;
    PosterElement* getPosterElementBasedOnElementId(POSTERELEMENTID posterelementid) const;
    static PosterElement* getActivePosterElementForPosterElementType(PosterElementType posterElementType);
    static const std::vector<ElementPtr>& getActivePosterElements();
    /// The card values summed per boost kind over the active elements, kinds in the order first met.
    static BonusTotals getTotalBonusesFromCurrentlyActiveElements();
    bool isCardTypeAvailable(CARDTYPE cardtype) const;
    engine::SpriteRef getSinglePosterSprite(POSTERELEMENTID posterelementid) const;
    static bool isCardTheSame(const PosterCard& firstCard, const PosterCard& secondCard)
    {
        return PosterCard::areCardsExactlyTheSame(firstCard, secondCard);
    }
    static bool isPosterUpgradeItemTheSame(const PosterUpgradeItem& firstCard, const PosterUpgradeItem& secondCard)
    {
        return firstCard == secondCard;
    }
    /// Positions of the first match; -1 for none.
    int getIndexOfPosterCard(const PosterCard& posterCard) const;
    int getIndexOfPosterUpgradeItem(const PosterUpgradeItem& posterUpgradeItem) const;
    int getIndexOfPosterElementInAllOwnedPosterElements(POSTERELEMENTID posterelementid) const;

    std::vector<PosterCard>& getAtllOwnedPosterCards() { return allOwnedPosterCards; }
    const std::vector<ElementPtr>& getAllOwnedPosterElements() const { return allOwnedPosterElements; }
    std::vector<PosterCardSet>& getAllOwnedPosterCardSets() { return allOwnedPosterCardSets; }
    std::vector<PosterUpgradeItem>& getAllPosterUpgradeItems() { return allOwnedPosterUpgradeItems; }
    /// The owned elements become these; the active list is rebuilt from their flags in list order.
    void setAllOwnedPosterElements(const std::vector<PosterElement>& elements);
    void setAllOwnedPosterCards(std::vector<PosterCard> cards) { allOwnedPosterCards = std::move(cards); }
    void setAllOwnedPosterCardSets(std::vector<PosterCardSet> sets) { allOwnedPosterCardSets = std::move(sets); }
    void setAllOwnedPosterUpgradeItems(std::vector<PosterUpgradeItem> items)
    {
        allOwnedPosterUpgradeItems = std::move(items);
    }
    PosterElement* getLastUpgradedPosterElement() const { return _lastUpgradedPosterElement.get(); }
    void setLastUpgradedPosterElement(POSTERELEMENTID posterElementId);

    static int getCardPacksOpened();
    /// Adds i to the count of opened card sets; 0 sets it to 0.
    static void setCardPacksOpened(int i);

    // The poster file.
    /// The record of the whole state, as the file holds it.
    PosterSaveData saveData() const;
    /// Takes a checked record of the file (the loading step).
    void takeOver(PosterSaveData data);
    /// Writes the poster file; false when it could not be written.
    bool save();

    // IPosterOwner.
    std::optional<PosterElementSummary> lastOwnedPosterElement() const override;
    std::optional<PosterElementSummary> lastUpgradedPosterElement() const override;
    std::optional<PosterUpgradeItemSummary> lastPosterUpgradeItem() const override;

    // ISaveFileOwner.
    void saveFile(SaveLoadManager& saves, bool pausingOrQuitting) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void loadOrStartEmpty();
    static void clearProcessState();
    static PosterElementSummary summaryOf(const PosterElement& element);
    bool ownsAll(const std::vector<PosterCard>& cards) const;

    std::vector<ElementPtr> allOwnedPosterElements;
    std::vector<PosterCard> allOwnedPosterCards;
    std::vector<PosterCardSet> allOwnedPosterCardSets;
    std::vector<PosterUpgradeItem> allOwnedPosterUpgradeItems;
    ElementPtr _lastUpgradedPosterElement;
};
