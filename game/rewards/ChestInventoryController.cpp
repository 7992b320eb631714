/*
 * Runs the inventory screen on which the player browses chests and card sets by rarity and opens
 * them. awake finds the parts and binds the buttons, and start shows the chests first.
 * isChestPrefab names the active tab and decides which model and which remembered index browse
 * works on, and what openItem opens. Chests lead to a separate scene with the drawn cards, while
 * card sets open into a deck on this screen when its parent exists.
 */
#include "game/rewards/ChestInventoryController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/FileCommit.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/rewards/CardPrefab.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/ChestPrefab.h"
#include "game/simulation/ICardManager.h"

#include <array>

namespace
{
constexpr std::array<const char*, 4> kChestNames{"CommonChest", "RareChest", "EpicChest", "LegendaryChest"};
constexpr std::array<const char*, 4> kCardSetNames{"CommonCardSet", "RareCardSet", "EpicCardSet", "LegendaryCardSet"};

// Rarities are indexes 0 to 3 throughout this class, except in openCardSet, which takes the poster
// rarity.
bool validRarity(int index)
{
    return index >= 0 && index < 4;
}

engine::Animator* animatorOf(engine::Component* model)
{
    return model ? model->getComponent<engine::Animator>() : nullptr;
}
} // namespace

// Returns a reference to one flag shared by the whole process, so code outside this controller can
// raise it; update lowers it again.
bool& ChestInventoryController::cardDeckJustDestroyed()
{
    struct DeckClosed
    {
        bool just = false;
    };
    return engine::processState<DeckClosed>().just;
}

std::string ChestInventoryController::chestName(int index)
{
    // An index outside 0 to 3 falls back to entry 0 instead of reading past the array.
    return ScriptTexts::Localize(kChestNames[static_cast<size_t>(validRarity(index) ? index : 0)]);
}

std::string ChestInventoryController::cardSetName(int index)
{
    return ScriptTexts::Localize(kCardSetNames[static_cast<size_t>(validRarity(index) ? index : 0)]);
}

// A child that is missing or has no button is skipped, so the screen still works with the buttons
// it does have. The listener captures this and the member pointer by value.
void ChestInventoryController::bind(const char* child, void (ChestInventoryController::*handler)())
{
    if (auto* button = engine::componentAt<engine::Button>(&gameObject(), child))
        button->onClick.addListener([this, handler] { (this->*handler)(); });
}

void ChestInventoryController::awake()
{
    chestNameText = engine::componentAt<engine::Text>(&gameObject(), kNameText);
    chestcounter = engine::componentAt<engine::Text>(&gameObject(), kCounterText);
    chestPrefab = engine::componentAt<ChestPrefab>(&gameObject(), kChestModel);
    cardPrefab = engine::componentAt<CardPrefab>(&gameObject(), kCardSetModel);
    leftButton = engine::componentAt<engine::Button>(&gameObject(), kLeftButton);
    rightButton = engine::componentAt<engine::Button>(&gameObject(), kRightButton);
    cardDeckParentTransform = gameObject().findChild(kCardDeckParent);
    bind(kLeftButton, &ChestInventoryController::onLeftButtonClicked);
    bind(kRightButton, &ChestInventoryController::onRightButtonClicked);
    bind(kChestTab, &ChestInventoryController::activateChestPrefab);
    bind(kCardSetTab, &ChestInventoryController::activateCardSetPrefab);
    bind(kShopButton, &ChestInventoryController::OpenShop);
    bind(kExitButton, &ChestInventoryController::onExitButtonClicked);
    bind(kOpenButton, &ChestInventoryController::OnChestButtonClick);
}

// Opens on the chest tab with rarity 0. The card-set model is only hidden here;
// activateCardSetPrefab gives it its rarity when its tab is first chosen.
void ChestInventoryController::start()
{
    _sceneChangeManager = SceneChangeManager::find();
    if (CardPrefab* cards = cardPrefab.get())
        cards->gameObject().setActive(false);
    if (ChestPrefab* chests = chestPrefab.get())
    {
        chests->setShownRarity(0);
        chests->SetRarity();
    }
    setNameText(getChestNameByCounter());
}

void ChestInventoryController::update()
{
    if (!cardDeckJustDestroyed())
        return;
    // Lowered before the animator is looked up, so one closed deck is handled once, even when
    // there is no animator.
    cardDeckJustDestroyed() = false;
    // "ReInitialize" is the models' flag (the end of an opening raises it too), never a trigger.
    if (engine::Animator* animator = animatorOf(cardPrefab.get()))
        animator->setBool(InventoryItemModel::kReInitializeFlag, true);
}

void ChestInventoryController::setNameText(const std::string& text)
{
    if (engine::Text* name = chestNameText.get())
        name->setText(text);
}

void ChestInventoryController::setCounterText(const std::string& text)
{
    if (engine::Text* counter = chestcounter.get())
        counter->setText(text);
}

// Browsing: right shows the next rarity (3 wraps to 0), left the one before (0 wraps to 3).
void ChestInventoryController::browse(int step)
{
    // The cast gives both branches a common type, as the two model classes do not convert to each
    // other.
    InventoryItemModel* model = isChestPrefab ? static_cast<InventoryItemModel*>(chestPrefab.get()) : cardPrefab.get();
    // A reference, so the step is written back to the active tab's own index and the other tab
    // keeps its place.
    int& index = isChestPrefab ? activeChest : activeCardSet;
    // Adding 4 keeps the left side of % from going negative: from 0, a step of -1 gives 3 % 4 = 3,
    // where -1 % 4 would be -1. From 3, a step of 1 gives 8 % 4 = 0.
    index = (index + step + 4) % 4;
    // The trigger names the direction opposite to the button: a step to the right fires "GoLeft".
    if (engine::Animator* animator = animatorOf(model))
        animator->setTrigger(step > 0 ? "GoLeft" : "GoRight");
    if (model)
    {
        model->setShownRarity(index);
        model->SetRarity();
    }
    setNameText(isChestPrefab ? getChestNameByCounter() : getCardSetNameByCounter());
}

void ChestInventoryController::activateChestPrefab()
{
    if (CardPrefab* cards = cardPrefab.get())
        cards->gameObject().setActive(false);
    if (ChestPrefab* chests = chestPrefab.get())
    {
        chests->gameObject().setActive(true);
        chests->SetRarity();
    }
    setNameText(getChestNameByCounter());
    isChestPrefab = true;
    // The section name that OpenShop passes on, so it must change together with isChestPrefab.
    activeSection = "Crates";
}

void ChestInventoryController::activateCardSetPrefab()
{
    if (CardPrefab* cards = cardPrefab.get())
    {
        cards->gameObject().setActive(true);
        // Taken from activeCardSet, so returning to this tab shows the rarity last browsed here.
        cards->setShownRarity(activeCardSet);
        cards->SetRarity();
    }
    if (ChestPrefab* chests = chestPrefab.get())
        chests->gameObject().setActive(false);
    setNameText(getCardSetNameByCounter());
    isChestPrefab = false;
    activeSection = "CardPack";
}

void ChestInventoryController::OpenShop()
{
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->LoadShopWithPanel(activeSection);
}

void ChestInventoryController::onExitButtonClicked()
{
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->UnloadScene();
}

// Switches both browse arrows together; either of them may be missing.
void ChestInventoryController::handleButtonActivationState(bool active)
{
    for (engine::Button* button : {leftButton.get(), rightButton.get()})
        if (button)
            button->gameObject().setActive(active);
}

// The double-tap check sits here and not in openItem, which also runs without a tap.
void ChestInventoryController::onChestButtonClicked(int rarity)
{
    if (DoubleClickSuppressor::suppress())
        return;
    openItem(rarity);
}

void ChestInventoryController::OnChestButtonClick()
{
    if (DoubleClickSuppressor::suppress())
        return;
    engine::Animator* animator = animatorOf(chestPrefab.get());
    if (animator)
        openChest(animator->getInteger(InventoryItemModel::kRarityParameter));
}

void ChestInventoryController::openItem(int rarity)
{
    // Also run at the end of the model's animation, outside the tap: the item spent and what it
    // draws become true together.
    engine::FileCommit action;
    // openChest checks the rarity itself, so only the card-set branch needs the check here. Rarity
    // 2 becomes COMMON + 2, as the card-set service counts from COMMON.
    if (isChestPrefab)
        openChest(rarity);
    else if (validRarity(rarity))
        openCardSet(rarity + IPosterCardSets::COMMON);
}

void ChestInventoryController::openChest(int rarity)
{
    ChestManager* chests = ChestManager::find();
    // An invalid rarity, a missing manager or an empty stock ends the call before any card is
    // drawn.
    if (!validRarity(rarity) || !chests || chests->chestsOf(rarity) <= 0)
        return;
    // The cards are drawn before the chest is removed, so an empty draw costs the player no chest.
    // Reversing the two steps would lose it.
    std::vector<Card> cards = Service<ICardManager>::get().buyChest(rarity, true);
    if (cards.empty())
        return;
    chests->removeChest(rarity);
    // The cards are moved into the dialog's start argument, so the local vector must not be used
    // afterwards.
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->startRoutine(
            scenes->LoadSceneAndStartDialog<void, std::vector<Card>>(kChestSceneName, std::move(cards)));
}

// Returns true only when the service reports a result above zero. With none of this rarity owned,
// the service is not asked to open anything.
bool ChestInventoryController::openCardSet(int posterRarity)
{
    IPosterCardSets& sets = Service<IPosterCardSets>::get();
    if (sets.getAllCardsetsForPosterType(posterRarity) <= 0)
        return false;
    engine::GameObject* deckParent = cardDeckParentTransform.get();
    // Without a deck parent on this screen the set is still opened, through the call that needs
    // none.
    return (deckParent ? sets.openCardSetIntoDeck(posterRarity, *deckParent) : sets.openCardSet(posterRarity)) > 0;
}
