/*
 * Runs the upgrade panel around two versions of one element: the owned one, found by id in
 * PosterController, and a preview copy that the card displays. initUpgradePanel fills the card,
 * the item cells and the buttons; tapping a cell moves the preview to that item, and the upgrade
 * button spends the item and raises the owned element. After an upgrade the cells and bindings are
 * cleared and initUpgradePanel runs again, so the panel starts over from the changed collection.
 * manipulatedUpgradeAmount and manipulatedPosterCardBoostType record what the preview currently
 * contains, and must change together with it.
 */
#include "game/collection/UpgradePosterElementsPanelController.h"

#include "engine/core/ChildLookup.h"
#include "game/collection/AvailableObjectsPanelController.h"
#include "game/collection/PosterBoostHandler.h"
#include "game/collection/PosterCells.h"
#include "game/collection/PosterController.h"
#include "game/collection/PosterElementCardDisplay.h"
#include "game/collection/PosterSceneController.h"
#include "game/collection/PosterSceneInformationFrameController.h"
#include "game/collection/PosterUpgradeItemCard.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ZylLogger.h"

namespace
{
constexpr engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kHighlighted{0.45f, 1.f, 0.45f, 1.f};

// The values keep the order of getTotalBonusOfElement, and SetStats receives them in that order.
std::vector<int> statsOf(const PosterElement& element)
{
    std::vector<int> stats;
    for (const PosterBonus* bonus : element.getTotalBonusOfElement())
        stats.push_back(bonus->value);
    return stats;
}

/// Every card of the kind gains `amount` points (loses them for a negative amount).
void raise(PosterElement& element, PosterCardBoostType kind, int amount)
{
    // Writes through the pointers, so the change lands in the element passed in: the preview copy
    // from manipulateCraftingCard, the owned element from onUpgradeButtonClicked.
    for (PosterBonus* bonus : element.getTotalBonusOfElement())
        if (bonus->boostType == kind)
            bonus->value += amount;
}

PosterSceneController* sceneController(const engine::GameObject& panel)
{
    // The panel must be a direct child of the object that holds the PosterSceneController; deeper
    // down, the result is nullptr and callers skip their scene updates.
    return panel.parent() ? panel.parent()->getComponent<PosterSceneController>() : nullptr;
}

/// The stat box of a highlight flag: "isStat01" is box 0.
size_t boxOfFlag(const char* flag)
{
    // The comparison goes through std::string because comparing two char pointers would compare
    // addresses, not text. An unlisted flag gives kStats, one past the last box.
    for (size_t k = 0; k < PosterElementCardDisplay::kStats; ++k)
        if (std::string(PosterElementCardDisplay::kStatFlags[k]) == flag)
            return k;
    return PosterElementCardDisplay::kStats;
}
} // namespace

const char* UpgradePosterElementsPanelController::statFlagOf(PosterCardBoostType kind)
{
    // The numbers follow the card's stat boxes, not the order of the cases: OUTFIT is the first
    // box, LUCK the second, TOOLS the third and WEALTH the fourth.
    switch (kind)
    {
    case PosterCardBoostType::LUCK:
        return "isStat02";
    case PosterCardBoostType::TOOLS:
        return "isStat03";
    case PosterCardBoostType::OUTFIT:
        return "isStat01";
    case PosterCardBoostType::WEALTH:
        return "isStat04";
    default:
        return nullptr;
    }
}

void UpgradePosterElementsPanelController::initObjects()
{
    // Runs once per panel, however often it is opened. The close button has its own binding object
    // because _buttons is cleared on each opening, which would drop the close action too.
    if (_found)
        return;
    _found = true;
    upgradeButton = engine::componentAt<engine::Button>(&gameObject(), "UpgradeButton");
    _closeButton.bind(engine::componentAt<engine::Button>(&gameObject(), "CloseButton"), [this] { closePanel(); });
}

PosterElementCardDisplay* UpgradePosterElementsPanelController::display() const
{
    return engine::componentAt<PosterElementCardDisplay>(&gameObject(), kElementCard);
}

PosterElement* UpgradePosterElementsPanelController::getCurrentPosterElement() const
{
    // The element is looked up by id on each call instead of being kept as a pointer. The result
    // is nullptr without a PosterController or before the panel was first set up.
    PosterController* posters = PosterController::find();
    return posters && currentPosterElement ? posters->getPosterElementBasedOnElementId(*currentPosterElement) : nullptr;
}

void UpgradePosterElementsPanelController::initUpgradePanel(const PosterElementCard& record,
                                                            const PosterElement& element)
{
    initObjects();
    setCraftingCardInformation(record, element);
    // Only the address is kept, and onUpgradeButtonClicked reads the record through it later, so
    // the record must outlive its use by the panel.
    currentPosterElementCard = &record;
    currentPosterElement = element._posterElementId;
    initUpgradeItemsScrollView();
    // Clearing first keeps a repeated opening from binding a second action to the same button,
    // which would make one tap run it twice.
    _buttons.clear();
    _buttons.bind(engine::componentAt<engine::Button>(&gameObject(), "NoAvailableUpgradeItems/Button"),
                  [this] { onForgeSceneButtonClicked(); });
    const POSTERELEMENTID id = element._posterElementId;
    _buttons.bind(upgradeButton.get(), [this, id] { onUpgradeButtonClicked(id); });
    // The button stays off until an item is tapped, as there is nothing to spend yet.
    if (engine::Button* button = upgradeButton.get())
        button->setInteractable(false);
    // A fresh copy carries no preview, so nothing is left to undo on the next tap.
    manipulatedPosterElement = element;
    manipulatedUpgradeAmount = 0;
}

void UpgradePosterElementsPanelController::setCraftingCardInformation(const PosterElementCard& record,
                                                                      const PosterElement& element)
{
    if (PosterElementCardDisplay* card = display())
    {
        card->setCraftingCardToDisplay(record._cardIdentifier);
        card->setElementInfos();
        card->SetStats(statsOf(element));
    }
}

// Cells are only added here; resetScrollView removes the old ones, and has to run before a refill
// or the old cells would stay beside the new.
void UpgradePosterElementsPanelController::initUpgradeItemsScrollView()
{
    PosterController* posters = PosterController::find();
    const std::vector<PosterUpgradeItem> items =
        posters ? posters->getAllPosterUpgradeItems() : std::vector<PosterUpgradeItem>{};
    if (engine::GameObject* none = gameObject().findChild(kNoItems))
        none->setActive(items.empty());
    engine::GameObject* content = gameObject().findChild(kItemsContent);
    for (size_t i = 0; i < items.size(); ++i)
    {
        engine::GameObject* cell = PosterCells::add(content, PosterUpgradeItemCard::kTemplate, itemCellName(i));
        if (!cell)
            continue;
        PosterUpgradeItemCard::show(*cell, items[i].upgradeAmount, items[i].posterCardBoostType);
        // The item is captured by value because the local list ends with this method while the
        // listener lives on with the cell.
        if (auto* button = cell->getComponent<engine::Button>())
            button->onClick.addListener([this, item = items[i]] { onUpgradeItemClicked(item); });
    }
}

void UpgradePosterElementsPanelController::onUpgradeItemClicked(const PosterUpgradeItem& item)
{
    // The previous item is taken out of the preview before the fields below are overwritten, as
    // they hold its kind and amount. With LUCK at 10, tapping a LUCK item of 5 shows 15; tapping a
    // TOOLS item of 3 next returns LUCK to 10 and adds 3 to TOOLS. On the first tap the amount is
    // 0, so nothing is subtracted.
    manipulateCraftingCard(manipulatedPosterCardBoostType, -manipulatedUpgradeAmount);
    currentPosterUpgradeItem = item;
    upgradeAmount = item.upgradeAmount;
    _posterCardBoostType = item.posterCardBoostType;
    if (engine::Button* button = upgradeButton.get())
        button->setInteractable(true);
    manipulatedUpgradeAmount = item.upgradeAmount;
    manipulatedPosterCardBoostType = item.posterCardBoostType;
    setHighlightedStatIcon(item.posterCardBoostType);
    manipulateCraftingCard(item.posterCardBoostType, item.upgradeAmount);
}

void UpgradePosterElementsPanelController::manipulateCraftingCard(PosterCardBoostType kind, int amount)
{
    raise(manipulatedPosterElement, kind, amount);
    if (PosterElementCardDisplay* card = display())
        card->SetStats(statsOf(manipulatedPosterElement));
}

void UpgradePosterElementsPanelController::setHighlightedStatIcon(PosterCardBoostType kind)
{
    // Clearing comes first so that at most one stat is highlighted; a kind without a flag leaves
    // none highlighted.
    resetColors();
    PosterElementCardDisplay* card = display();
    engine::Animator* flags = card ? card->statboxAnimator() : nullptr;
    const char* flag = statFlagOf(kind);
    if (!flag)
        return;
    if (flags)
        flags->setBool(flag, true);
    if (engine::Text* text = card ? card->statText(boxOfFlag(flag)) : nullptr)
        text->setColor(kHighlighted);
}

// Clears the highlight: all four flags off, every stat text white.
void UpgradePosterElementsPanelController::resetColors()
{
    PosterElementCardDisplay* card = display();
    if (!card)
        return;
    if (engine::Animator* flags = card->statboxAnimator())
        for (const char* flag : PosterElementCardDisplay::kStatFlags)
            flags->setBool(flag, false);
    for (size_t k = 0; k < PosterElementCardDisplay::kStats; ++k)
        if (engine::Text* text = card->statText(k))
            text->setColor(kWhite);
}

void UpgradePosterElementsPanelController::activateUpgradeEffect()
{
    if (engine::GameObject* effect = gameObject().findChild("UpgradeEffect"))
    {
        // Switching the effect off first lets it start again if it is still active from an earlier
        // upgrade; setting an active object active would change nothing.
        effect->setActive(false);
        effect->setActive(true);
    }
}

// The item is taken out first; only an item still owned raises the cards, and both reach the
// poster file in one save.
void UpgradePosterElementsPanelController::onUpgradeButtonClicked(POSTERELEMENTID elementId)
{
    PosterController* posters = PosterController::find();
    PosterElement* element = posters ? posters->getPosterElementBasedOnElementId(elementId) : nullptr;
    // Switched off before any check, so a further tap cannot spend a second item. It also stays
    // off after an early return, until another item is tapped.
    if (engine::Button* button = upgradeButton.get())
        button->setInteractable(false);
    if (!element || !currentPosterUpgradeItem || !currentPosterElementCard)
        return;
    // posters needs no check of its own here: element can only be non-null if posters was.
    const int index = posters->getIndexOfPosterUpgradeItem(*currentPosterUpgradeItem);
    if (index < 0)
    {
        ZylLogger::Error(kItemMissingMessage);
        return;
    }
    activateUpgradeEffect();
    std::vector<PosterUpgradeItem>& items = posters->getAllPosterUpgradeItems();
    // Exactly one entry goes, even if the player owns several equal items. Later items move down
    // one position, so the cells, named by position, are rebuilt below.
    items.erase(items.begin() + index);
    raise(*element, _posterCardBoostType, upgradeAmount);
    posters->save();
    currentPosterUpgradeItem.reset();
    // Has to follow the raise, so that the bonuses are refreshed from the new values, and comes
    // before the frame's texts that show them.
    PosterBoostHandler::getInstance().refreshAllBonuses();
    if (PosterSceneController* scene = sceneController(gameObject()))
        if (PosterSceneInformationFrameController* frame = scene->frame())
            frame->refreshBonusTexts();
    resetScrollView();
    initUpgradePanel(*currentPosterElementCard, *element);
    manipulatedUpgradeAmount = 0;
}

void UpgradePosterElementsPanelController::resetScrollView()
{
    PosterCells::clear(gameObject().findChild(kItemsContent));
    _buttons.clear();
    resetColors();
}

void UpgradePosterElementsPanelController::onForgeSceneButtonClicked()
{
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->ReplaceAdditiveScene(kForgeScene);
}

void UpgradePosterElementsPanelController::closePanel()
{
    resetScrollView();
    gameObject().setActive(false);
    // This forgets the previewed item without subtracting it from the copy; the next
    // initUpgradePanel replaces the whole copy.
    manipulatedUpgradeAmount = 0;
    currentPosterUpgradeItem.reset();
    // Otherwise the effect would still be active when the panel is shown again.
    if (engine::GameObject* effect = gameObject().findChild("UpgradeEffect"))
        effect->setActive(false);
    if (PosterSceneController* scene = sceneController(gameObject()))
        if (AvailableObjectsPanelController* list = scene->availableObjectsPanel())
            list->openPanelAndStartDialog(currentPosterElementType);
}
