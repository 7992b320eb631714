/*
 * Owns the player's poster cards, card sets, elements and upgrade items, and keeps one active
 * element per element type as the player activates them. The owned lists belong to the component,
 * while the active elements and the count of opened sets live in process state. On awake it
 * registers itself, loads the poster file or starts empty, takes the pending sets and refreshes
 * the bonuses. Most adding methods save at once through the current card set manager; removals
 * that are part of a larger change leave the save to their caller.
 */
#include "game/collection/PosterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/collection/PosterBoostHandler.h"
#include "game/collection/PosterCardSetManager.h"
#include "game/collection/PosterCardSets.h"
#include "game/collection/PosterCraftingDisplayData.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <algorithm>

namespace
{
/// What lives for the whole process: the active elements and the count of opened card sets.
struct CollectionState
{
    // Shares its objects with the owned list, so a change of _isActive or of a bonus shows in
    // both.
    std::vector<PosterController::ElementPtr> activePosterElements;
    int cardPacksOpened = 0;
};

CollectionState& collectionState()
{
    return engine::processState<CollectionState>();
}

// Index of the first match, or -1 when there is none.
template <class List, class Match> int indexOf(const List& list, Match match)
{
    auto it = std::find_if(list.begin(), list.end(), match);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}
} // namespace

PosterController* PosterController::find()
{
    engine::GameObject* scripts = engine::GameObject::find(SaveLoadManager::kScriptsObject);
    return scripts ? scripts->getComponent<PosterController>() : nullptr;
}

// Lifecycle.

void PosterController::awake()
{
    // The order matters. The manager built while loading needs this collection, and loading
    // replaces the owned lists, so pending sets handed over earlier would be lost. The bonuses
    // come last, when the active elements are those of this collection.
    Service<IPosterOwner>::install(*this);
    SaveFileOwners::add(ISaveFileOwner::SaveStep::PosterCards, *this);
    PosterCardSets::attach(*this);
    loadOrStartEmpty();
    PosterCardSets::handOverPendingGrants(*this);
    PosterBoostHandler::getInstance().refreshAllBonuses();
}

void PosterController::onDestroy()
{
    // Undoes the registrations of awake. The active elements stay in process state and are kept
    // alive by their shared pointers until the next collection loads or clears them.
    PosterCardSets::detach(*this);
    SaveFileOwners::remove(ISaveFileOwner::SaveStep::PosterCards, *this);
    Service<IPosterOwner>::uninstall(*this);
}

void PosterController::loadOrStartEmpty()
{
    // The manager comes first because both loading and save() go through it.
    PosterCardSetManager& catalogue = PosterCardSetManager::createCardSetManagerInstance(*this);
    SaveLoadManager* saves = SaveLoadManager::find();
    // An existing file is not enough: if reading it gives any result but Loaded, the collection
    // starts as if there were no file.
    if (saves && saves->JsonOrEncryptedFileExists(SaveFileType::PosterCards) &&
        catalogue.LoadPosterElements() == PosterPersistency::LoadResult::Loaded)
        return;
    catalogue.createDictionaryAtInit();
    // Nothing from before may stay active or counted that this collection does not own.
    clearProcessState();
}

void PosterController::clearProcessState()
{
    collectionState().activePosterElements.clear();
    collectionState().cardPacksOpened = 0;
}

void PosterController::saveFile(SaveLoadManager&, bool)
{
    save();
}

bool PosterController::save()
{
    // Writes the collection the current manager is bound to, and answers false before any manager
    // exists.
    PosterCardSetManager* catalogue = PosterCardSetManager::getInstance();
    return catalogue && catalogue->saveToJSONs();
}

// Adding.

void PosterController::addNewPosterCard(const PosterCard& posterCardToAdd)
{
    allOwnedPosterCards.push_back(posterCardToAdd);
    save();
}

void PosterController::addNewPosterCardSet(const PosterCardSet& posterCardSetToAdd)
{
    allOwnedPosterCardSets.push_back(posterCardSetToAdd);
    save();
}

void PosterController::addNewPosterElement(const PosterElement& posterElementTOAdd)
{
    // The element is copied into a new shared object, so later changes to the caller's element
    // have no effect here.
    allOwnedPosterElements.push_back(std::make_shared<PosterElement>(posterElementTOAdd));
    save();
}

void PosterController::addPosterUpgradeItem(const PosterUpgradeItem& posterUpgradeItem)
{
    allOwnedPosterUpgradeItems.push_back(posterUpgradeItem);
    save();
}

void PosterController::addCardsOfOpenedSet(const std::vector<PosterCard>& cards, PosterCardRarityType rarityType)
{
    // The cards go in and the set goes out before the single save, so the file never holds the
    // cards together with the unopened set.
    allOwnedPosterCards.insert(allOwnedPosterCards.end(), cards.begin(), cards.end());
    removeCardSetForRarityType(rarityType);
    save();
}

// Removing.

bool PosterController::removePosterCard(const PosterCard& posterCard)
{
    // Takes out the first equal card only; duplicates stay. Nothing is saved here, so that
    // createNewPosterElement can remove four cards and save once.
    const int index = getIndexOfPosterCard(posterCard);
    if (index < 0)
    {
        ZylLogger::Error("Didn't found posterCard = " + posterCard.toString() + " in allOwnedPosterCards");
        return false;
    }
    allOwnedPosterCards.erase(allOwnedPosterCards.begin() + index);
    return true;
}

bool PosterController::removeCardSetForRarityType(PosterCardRarityType rarityType)
{
    const int index = indexOf(allOwnedPosterCardSets,
                              [&](const PosterCardSet& set) { return set.posterCardSetRarityType == rarityType; });
    if (index < 0)
        return false;
    allOwnedPosterCardSets.erase(allOwnedPosterCardSets.begin() + index);
    // Adds one to the count rather than setting it to one. This is reached only when a set was
    // really removed.
    setCardPacksOpened(1);
    return true;
}

bool PosterController::removePosterUpgradeItem(const PosterUpgradeItem& posterUpgradeItem)
{
    const int index = getIndexOfPosterUpgradeItem(posterUpgradeItem);
    if (index < 0)
    {
        ZylLogger::Error("Didn't found posterUpgradeItem = " + std::to_string(posterUpgradeItem.upgradeAmount) + " " +
                         PosterTypes::name(posterUpgradeItem.posterCardBoostType) + " in allOwnedPosterUpgradeItems");
        return false;
    }
    allOwnedPosterUpgradeItems.erase(allOwnedPosterUpgradeItems.begin() + index);
    // Unlike the removal of cards and sets, this one saves by itself.
    save();
    return true;
}

// Crafting and activation.

bool PosterController::ownsAll(const std::vector<PosterCard>& cards) const
{
    // Compares amounts and not mere presence. If the list names the same card three times and two
    // are owned, 2 < 3 refuses it.
    for (const PosterCard& card : cards)
    {
        const auto same = [&](const PosterCard& other) { return isCardTheSame(card, other); };
        if (std::count_if(allOwnedPosterCards.begin(), allOwnedPosterCards.end(), same) <
            std::count_if(cards.begin(), cards.end(), same))
            return false;
    }
    return true;
}

bool PosterController::createNewPosterElement(POSTERELEMENTID posterElementId, PosterElementType posterElementType,
                                              const std::vector<PosterCard>& elementCards)
{
    // All checks run before the first change, so a refusal leaves the collection as it was. The
    // first failing check gives the logged reason.
    std::string refusal;
    if (!PosterTypes::isElementId(posterElementId) || !PosterTypes::isElementType(posterElementType))
        refusal = "the element id or type is out of range";
    else if (getPosterElementBasedOnElementId(posterElementId))
        refusal = "the element is owned already";
    else if (elementCards.size() != PosterElement::kCards)
        refusal = std::to_string(elementCards.size()) + " cards instead of four";
    else if (!ownsAll(elementCards))
        refusal = "a card is not owned";
    if (!refusal.empty())
    {
        ZylLogger::Error("PosterController.createNewPosterElement " + PosterTypes::name(posterElementId) +
                         " refused: " + refusal);
        return false;
    }
    // ownsAll has compared the amounts, so each removal finds its card, also when the four contain
    // duplicates.
    for (const PosterCard& card : elementCards)
        removePosterCard(card);
    // This call saves, which covers the removed cards too. The new element starts inactive.
    addNewPosterElement(PosterElement(posterElementId, posterElementType, elementCards, false));
    return true;
}

bool PosterController::setActivePosterElement(POSTERELEMENTID posterElementId)
{
    const int owned = getIndexOfPosterElementInAllOwnedPosterElements(posterElementId);
    if (owned < 0)
    {
        ZylLogger::Error("Didn't found posterelement with id = " + PosterTypes::name(posterElementId) +
                         " in allOwnedPosterElements!");
        return false;
    }
    const ElementPtr newElement = allOwnedPosterElements[static_cast<size_t>(owned)];
    std::vector<ElementPtr>& active = collectionState().activePosterElements;
    // The loop walks the active list by index while replaced elements leave only the copy, so no
    // index shifts. With A (type 1) and B (type 2) active, activating C (type 1) leaves B and C.
    std::vector<ElementPtr> copy = active;
    for (size_t i = 0; i < active.size(); ++i)
    {
        if (active[i]->_posterElementType != newElement->_posterElementType)
            continue;
        const ElementPtr replaced = active[i];
        deactiveOldPosterElement(static_cast<int>(i));
        // Clears the flag through the owned list as well, since that list is what gets saved.
        setElementInTotalListToActivationState(replaced->_posterElementId, false);
        std::erase(copy, replaced);
    }
    // Added after the loop, so activating an element that is active already takes it out and puts
    // it back once, with its flag set again.
    copy.push_back(newElement);
    newElement->_isActive = true;
    active = std::move(copy);
    save();
    return true;
}

void PosterController::deactiveOldPosterElement(int index)
{
    std::vector<ElementPtr>& active = collectionState().activePosterElements;
    // An index outside the list is ignored. Only the flag changes; the caller takes the element
    // off the list.
    if (index >= 0 && static_cast<size_t>(index) < active.size())
        active[static_cast<size_t>(index)]->_isActive = false;
}

bool PosterController::setElementInTotalListToActivationState(POSTERELEMENTID posterelementid, bool state)
{
    PosterElement* element = getPosterElementBasedOnElementId(posterelementid);
    if (!element)
    {
        ZylLogger::Error("Didn't found posterelement with id = " + PosterTypes::name(posterelementid) +
                         " in allOwnedPosterElements!");
        return false;
    }
    element->_isActive = state;
    return true;
}

// Queries.

std::vector<PosterCardSet>
PosterController::getAllCardsetsForPosterType(PosterCardRarityType posterCardRarityType) const
{
    std::vector<PosterCardSet> sets;
    std::copy_if(allOwnedPosterCardSets.begin(), allOwnedPosterCardSets.end(), std::back_inserter(sets),
                 [&](const PosterCardSet& set) { return set.posterCardSetRarityType == posterCardRarityType; });
    return sets;
}

PosterElement* PosterController::getPosterElementBasedOnElementId(POSTERELEMENTID posterelementid) const
{
    const int index = getIndexOfPosterElementInAllOwnedPosterElements(posterelementid);
    // The element stays owned by the list. The pointer must not be kept beyond a reload, which
    // replaces the objects.
    return index < 0 ? nullptr : allOwnedPosterElements[static_cast<size_t>(index)].get();
}

PosterElement* PosterController::getActivePosterElementForPosterElementType(PosterElementType posterElementType)
{
    // The first match in list order is the answer.
    for (const ElementPtr& element : collectionState().activePosterElements)
        if (element->_posterElementType == posterElementType)
            return element.get();
    return nullptr;
}

const std::vector<PosterController::ElementPtr>& PosterController::getActivePosterElements()
{
    return collectionState().activePosterElements;
}

PosterController::BonusTotals PosterController::getTotalBonusesFromCurrentlyActiveElements()
{
    BonusTotals totals;
    // Sums by boost kind, in order of first appearance: LUCK 4, OUTFIT 3 and LUCK 6 give LUCK 10,
    // then OUTFIT 3. Kinds without a bonus have no entry.
    for (const ElementPtr& element : collectionState().activePosterElements)
        for (const PosterBonus* bonus : std::as_const(*element).getTotalBonusOfElement())
        {
            auto entry = std::find_if(totals.begin(), totals.end(),
                                      [&](const auto& total) { return total.first == bonus->boostType; });
            if (entry == totals.end())
                totals.emplace_back(bonus->boostType, bonus->value);
            else
                entry->second += bonus->value;
        }
    return totals;
}

bool PosterController::isCardTypeAvailable(CARDTYPE cardtype) const
{
    return std::any_of(allOwnedPosterCards.begin(), allOwnedPosterCards.end(),
                       [&](const PosterCard& card) { return card.cardtype == cardtype; });
}

engine::SpriteRef PosterController::getSinglePosterSprite(POSTERELEMENTID posterelementid) const
{
    return engine::spriteFromPath("Posters/" + PosterTypes::name(posterelementid));
}

int PosterController::getIndexOfPosterCard(const PosterCard& posterCard) const
{
    return indexOf(allOwnedPosterCards, [&](const PosterCard& card) { return isCardTheSame(card, posterCard); });
}

int PosterController::getIndexOfPosterUpgradeItem(const PosterUpgradeItem& posterUpgradeItem) const
{
    return indexOf(allOwnedPosterUpgradeItems,
                   [&](const PosterUpgradeItem& item) { return item == posterUpgradeItem; });
}

int PosterController::getIndexOfPosterElementInAllOwnedPosterElements(POSTERELEMENTID posterelementid) const
{
    return indexOf(allOwnedPosterElements,
                   [&](const ElementPtr& element) { return element->_posterElementId == posterelementid; });
}

void PosterController::setAllOwnedPosterElements(const std::vector<PosterElement>& elements)
{
    allOwnedPosterElements.clear();
    // The active list is emptied along with the owned one because it is rebuilt from the new
    // objects; old entries would point to elements no longer owned.
    collectionState().activePosterElements.clear();
    for (const PosterElement& element : elements)
    {
        allOwnedPosterElements.push_back(std::make_shared<PosterElement>(element));
        // Puts the same shared object on the active list, not a second copy, so flags and bonuses
        // cannot drift apart.
        if (element._isActive)
            collectionState().activePosterElements.push_back(allOwnedPosterElements.back());
    }
}

void PosterController::setLastUpgradedPosterElement(POSTERELEMENTID posterElementId)
{
    const int index = getIndexOfPosterElementInAllOwnedPosterElements(posterElementId);
    // An id that is not owned clears the remembered element, and lastUpgradedPosterElement then
    // answers with nothing.
    _lastUpgradedPosterElement = index < 0 ? nullptr : allOwnedPosterElements[static_cast<size_t>(index)];
}

int PosterController::getCardPacksOpened()
{
    return collectionState().cardPacksOpened;
}

void PosterController::setCardPacksOpened(int i)
{
    // Zero resets, any other number is added: after 5 opened sets, 1 makes 6 and 0 makes 0.
    collectionState().cardPacksOpened = i == 0 ? 0 : collectionState().cardPacksOpened + i;
}

// The poster file.

PosterSaveData PosterController::saveData() const
{
    PosterSaveData data;
    // Elements are saved by value with their _isActive flag. The active list needs no entry of its
    // own, as setAllOwnedPosterElements rebuilds it from the flags.
    for (const ElementPtr& element : allOwnedPosterElements)
        data.allOwnedPosterElementsToSave.push_back(*element);
    data.allOwnedPosterCardsToSave = allOwnedPosterCards;
    data.ownedPosterCardsetsToSave = allOwnedPosterCardSets;
    data.ownedPosterUpgradeItemsToSave = allOwnedPosterUpgradeItems;
    data.cardPacksOpenedToSave = collectionState().cardPacksOpened;
    return data;
}

void PosterController::takeOver(PosterSaveData data)
{
    setAllOwnedPosterElements(data.allOwnedPosterElementsToSave);
    setAllOwnedPosterCards(std::move(data.allOwnedPosterCardsToSave));
    setAllOwnedPosterCardSets(std::move(data.ownedPosterCardsetsToSave));
    setAllOwnedPosterUpgradeItems(std::move(data.ownedPosterUpgradeItemsToSave));
    // Assigned directly, because setCardPacksOpened would add the loaded number to the present
    // count.
    collectionState().cardPacksOpened = data.cardPacksOpenedToSave;
}

// What the congratulation screen shows.

PosterElementSummary PosterController::summaryOf(const PosterElement& element)
{
    PosterElementSummary summary;
    summary.posterElementId = static_cast<int>(element._posterElementId);
    const PosterElementCard* record = PosterCraftingDisplayData::instance().elementCard(element._posterElementId);
    // Without a display record the element's type name stands in for the localized one.
    summary.name =
        record ? ScriptTexts::Localize(record->_nameLocalizationKey) : PosterTypes::name(element._posterElementId);
    for (const PosterBonus* bonus : element.getTotalBonusOfElement())
        summary.bonusValues.push_back(bonus->value);
    return summary;
}

std::optional<PosterElementSummary> PosterController::lastOwnedPosterElement() const
{
    // New elements are appended, so the last one is the newest; back() on an empty list would be
    // undefined, hence the check.
    if (allOwnedPosterElements.empty())
        return std::nullopt;
    return summaryOf(*allOwnedPosterElements.back());
}

std::optional<PosterElementSummary> PosterController::lastUpgradedPosterElement() const
{
    if (!_lastUpgradedPosterElement)
        return std::nullopt;
    return summaryOf(*_lastUpgradedPosterElement);
}

std::optional<PosterUpgradeItemSummary> PosterController::lastPosterUpgradeItem() const
{
    if (allOwnedPosterUpgradeItems.empty())
        return std::nullopt;
    // The last item of the list is the one added most recently.
    const PosterUpgradeItem& item = allOwnedPosterUpgradeItems.back();
    return PosterUpgradeItemSummary{static_cast<int>(item.posterCardBoostType), item.upgradeAmount};
}
