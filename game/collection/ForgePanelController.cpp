/*
 * Runs the forge, where several owned poster cards of one type plus boss money become one poster
 * upgrade item. Choosing a card calls fillItemNeededPanel(), which stores the choice and its
 * recipe in members and fills the main view and the confirm panel. Forge() works from those
 * members, checks stock and balance again, spends both, saves, rebuilds the card list and clears
 * the choice. An empty currentCardType means that nothing is chosen, and both Forge() and
 * cardsToUse() stop on it.
 */
#include "game/collection/ForgePanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/PlayerPrefs.h"
#include "game/collection/AvailableCardsPanelControllerForgeScene.h"
#include "game/collection/CraftingCardDisplay.h"
#include "game/collection/PosterController.h"
#include "game/collection/PosterUpgradeItemCard.h"
#include "game/foundation/CongratulationsInfo.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/widgets/ChildText.h"

#include <algorithm>

namespace
{
// What one forging costs and yields: the number of cards used up, the price in boss money and the
// value of the resulting upgrade item.
struct Recipe
{
    int cards;
    int price;
    int amount;
};

Recipe recipeOf(PosterCardRarityType rarity)
{
    switch (rarity)
    {
    case PosterCardRarityType::COMMON:
        return {10, 25, 1};
    case PosterCardRarityType::RARE:
        return {5, 100, 2};
    case PosterCardRarityType::EPIC:
        return {3, 250, 3};
    case PosterCardRarityType::LEGENDARY:
        return {1, 500, 4};
    }
    // A rarity outside the four gets 0 cards, which the callers treat as not forgeable: the button
    // stays off and Forge() refuses a need of 0 or less.
    return {0, 0, 1};
}

/// Without tracking the spend's kind is not used.
constexpr BossMoneyPurchase kUntrackedSpend = BossMoneyPurchase::FloorUnlock;
} // namespace

int ForgePanelController::getItemsNeededForForging(PosterCardRarityType rarity)
{
    return recipeOf(rarity).cards;
}

IdleNumber ForgePanelController::getDiamondsNeededForForging(PosterCardRarityType rarity)
{
    return IdleNumber(static_cast<double>(recipeOf(rarity).price));
}

int ForgePanelController::getUpgradeAmountForForgedCard(PosterCardRarityType rarity)
{
    return recipeOf(rarity).amount;
}

void ForgePanelController::start()
{
    setChildText(gameObject(), "Stage1/HeaderText", ScriptTexts::Localize("ForgeyourCards"));
    // The info opens by itself on each start until closeForgeInfo() has written this preference;
    // merely showing it does not count.
    if (!engine::PlayerPrefs::HasKey(kForgeTutorialPref))
        show("ForgeInfo", true);
    bindLayoutButtons();
    resetPanel();
}

void ForgePanelController::bindLayoutButtons()
{
    // Pairs a child path with a member function. The stored callback captures this panel by
    // pointer, so it must not be called after the panel is gone.
    auto bind = [this](const char* path, void (ForgePanelController::*handler)()) {
        _buttons.bind(engine::componentAt<engine::Button>(&gameObject(), path),
                      [this, handler] { (this->*handler)(); });
    };
    bind(kForgeButton, &ForgePanelController::onForgeButtonClicked);
    bind("ConfirmPanel/ForgeConfirmButton", &ForgePanelController::Forge);
    bind("ConfirmPanel/CloseButton", &ForgePanelController::closeConfirmPanel);
    bind("InfoButton", &ForgePanelController::openForgeInfo);
    bind("ForgeInfo/CloseButton", &ForgePanelController::closeForgeInfo);
    bind("ForgeTutorial/CloseButton", &ForgePanelController::closeForgeTutorial);
    bind("ExitButton", &ForgePanelController::closeForgePanel);
}

void ForgePanelController::show(const char* path, bool shown)
{
    if (engine::GameObject* object = gameObject().findChild(path))
        object->setActive(shown);
}

CraftingCardDisplay* ForgePanelController::widgetAt(const char* path) const
{
    return engine::componentAt<CraftingCardDisplay>(&gameObject(), path);
}

engine::Button* ForgePanelController::forgeButton() const
{
    return engine::componentAt<engine::Button>(&gameObject(), kForgeButton);
}

// Returns to the state without a choice. The recipe members keep their old values, which does no
// harm because currentCardType is empty and the map is cleared along with it.
void ForgePanelController::resetPanel()
{
    materialNeededForForging.clear();
    currentCardType.reset();
    if (engine::Button* button = forgeButton())
        button->setInteractable(false);
    setChildText(gameObject(), kAmountNeeded, "");
    if (engine::GameObject* preview = gameObject().findChild(kPreview))
        PosterUpgradeItemCard::showNeutral(*preview);
    show(kEmptyImage, true);
    show(kChosenCard, false);
}

int ForgePanelController::ownedOfType(CARDTYPE type) const
{
    PosterController* posters = PosterController::find();
    if (!posters)
        return 0;
    const std::vector<PosterCard>& owned = posters->getAtllOwnedPosterCards();
    // Cards count by type alone; differing bonus kinds or values still add up to one stock.
    return static_cast<int>(
        std::count_if(owned.begin(), owned.end(), [type](const PosterCard& c) { return c.cardtype == type; }));
}

int ForgePanelController::getAllSameCards(const PosterCard& card) const
{
    return ownedOfType(card.cardtype);
}

bool ForgePanelController::isForgeButtonInteractable(const PosterCard& card) const
{
    const int needed = getItemsNeededForForging(card._rarityType);
    return needed > 0 && getAllSameCards(card) >= needed &&
           GameManager::hasEnoughBossMoneyToRemove(getDiamondsNeededForForging(card._rarityType));
}

// Called when a card is chosen. For a COMMON card of which 7 are owned, the recipe gives 10, so
// the label reads "7/10" and the forge button stays off. From 10 on, the button also needs a
// balance that covers the price of 25.
void ForgePanelController::fillItemNeededPanel(const PosterCard& card)
{
    show(kChosenCard, true);
    show(kEmptyImage, false);
    currentCardType = card.cardtype;
    currentRarity = card._rarityType;
    materialNeededForForging.clear();
    const int owned = getAllSameCards(card);
    neededItems = getItemsNeededForForging(card._rarityType);
    if (engine::Button* button = forgeButton())
        button->setInteractable(isForgeButtonInteractable(card));
    setChildText(gameObject(), kAmountNeeded, std::to_string(owned) + "/" + std::to_string(neededItems));
    for (const char* path : {kChosenCard, "ConfirmPanel/CraftingCard"})
        if (CraftingCardDisplay* widget = widgetAt(path))
        {
            // The card goes in first because it selects the record; setting the amount afterwards
            // redraws the widget with the owned count.
            widget->setCraftingCardToDisplayWithPosterCard(card, false);
            widget->setCraftingCardAmount(owned);
        }
    // The map was cleared above, so it holds just the chosen type. cardsToUse() reads it with
    // at(), which throws for a missing key, so this entry and currentCardType must be set and
    // cleared together.
    materialNeededForForging[card.cardtype] = neededItems;
    setChildText(gameObject(), "ConfirmPanel/DiamondsText", getDiamondsNeededForForging(card._rarityType).ToString());
    currentItems = owned;
    _posterCardBoostType = card.posterBonus.boostType;
    upgradeAmount = getUpgradeAmountForForgedCard(card._rarityType);
    if (engine::GameObject* preview = gameObject().findChild(kPreview))
        PosterUpgradeItemCard::show(*preview, upgradeAmount, _posterCardBoostType);
}

void ForgePanelController::onForgeButtonClicked()
{
    show(kConfirmPanel, true);
}

// Picks the first matching cards in the order of the collection and returns copies, so the later
// removal does not alter a list that is still being walked. If fewer are owned than wanted, it
// returns those there are.
std::vector<PosterCard> ForgePanelController::cardsToUse() const
{
    std::vector<PosterCard> cards;
    PosterController* posters = PosterController::find();
    if (!posters || !currentCardType)
        return cards;
    const size_t wanted = static_cast<size_t>(materialNeededForForging.at(*currentCardType));
    for (const PosterCard& card : posters->getAtllOwnedPosterCards())
        if (card.cardtype == *currentCardType && cards.size() < wanted)
            cards.push_back(card);
    return cards;
}

void ForgePanelController::removeNeededRessourcesFromInventory(const std::vector<PosterCard>& cards)
{
    if (PosterController* posters = PosterController::find())
        for (const PosterCard& card : cards)
            posters->removePosterCard(card);
}

// The balance and the cards are checked again at the tap: both may have changed since the choice.
void ForgePanelController::Forge()
{
    // A quick second tap is dropped here, before anything is read or spent.
    if (DoubleClickSuppressor::suppress())
        return;
    PosterController* posters = PosterController::find();
    if (!posters || !currentCardType)
        return;
    currentItems = ownedOfType(*currentCardType);
    if (neededItems <= 0 || currentItems < neededItems)
    {
        // The choice and the confirm panel stay as they are; a message just appears for a while.
        startRoutine(showNotEnoughRessources());
        return;
    }
    const IdleNumber price = getDiamondsNeededForForging(currentRarity);
    if (!GameManager::hasEnoughBossMoneyToRemove(price))
        return;
    // All checks lie above this line, so a refused forging changes nothing. From here the order
    // matters: cards go, the item is added, and the posters are saved before the money is taken
    // and the whole game is saved.
    removeNeededRessourcesFromInventory(cardsToUse());
    posters->getAllPosterUpgradeItems().push_back(PosterUpgradeItem{upgradeAmount, _posterCardBoostType});
    posters->save();
    GameManager::removeBossMoney(price, kUntrackedSpend, false);
    Service<ISaveLoadManager>::get().Save(true, false);
    if (auto* list = engine::componentAt<AvailableCardsPanelControllerForgeScene>(
            gameObject().parent(), AvailableCardsPanelControllerForgeScene::kObjectName))
    {
        // The list still shows the cards just used up, so its state is reset and its widgets are
        // made anew from the reduced collection.
        list->resetVariables();
        list->createAndDisplayPosterCardsByBoostType();
    }
    // With the choice cleared, another call of Forge() ends at the currentCardType check until a
    // card is chosen again.
    resetPanel();
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->LoadCongratulationScene(CongratulationsInfo("PosterUpgradeItem", IdleNumber(1.0)));
    show(kConfirmPanel, false);
}

// A coroutine: it shows the message, suspends for kInfoSeconds without blocking the game, then
// hides it.
engine::Routine ForgePanelController::showNotEnoughRessources()
{
    show(kInfoPanelRessources, true);
    co_await engine::seconds(kInfoSeconds);
    show(kInfoPanelRessources, false);
}

void ForgePanelController::openForgeInfo()
{
    show("ForgeInfo", true);
}

void ForgePanelController::closeForgeInfo()
{
    // Remembers that the info was closed, so start() no longer opens it; the info button still
    // can.
    engine::PlayerPrefs::SetInt(kForgeTutorialPref, 1);
    show("ForgeInfo", false);
}

void ForgePanelController::closeForgeTutorial()
{
    show("ForgeTutorial", false);
}

// The choice is kept, so the forge button can bring the same card up for confirmation again.
void ForgePanelController::closeConfirmPanel()
{
    show(kConfirmPanel, false);
}

// Nothing is saved here, since Forge() has already saved its result.
void ForgePanelController::closeForgePanel()
{
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->UnloadScene();
}
