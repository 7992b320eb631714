/*
 * Lists the poster elements of the collection as tappable cells and lets the player activate or
 * upgrade an owned one. Opening the panel binds the two action buttons and builds the cells; a tap
 * on an owned cell stores its record and enables the buttons, and the button handlers then work on
 * that stored record. The element itself is looked up again by id when a button is pressed.
 * resetVariables undoes an opening and has to run before the next one, because opening adds cells
 * without clearing the grids.
 */
#include "game/collection/AvailableObjectsPanelController.h"

#include "engine/core/ChildLookup.h"
#include "game/collection/PosterBoostHandler.h"
#include "game/collection/PosterCells.h"
#include "game/collection/PosterController.h"
#include "game/collection/PosterElementCardDisplay.h"
#include "game/collection/PosterSceneController.h"
#include "game/collection/PosterSceneInformationFrameController.h"
#include "game/collection/UpgradePosterElementsPanelController.h"
#include "game/foundation/ZylLogger.h"

namespace
{
constexpr PosterElementType kTypes[] = {PosterElementType::HOUSE, PosterElementType::CAR, PosterElementType::MOB,
                                        PosterElementType::BlingBling};

PosterSceneController* sceneController(const engine::GameObject& panel)
{
    // The scene controller is expected on the direct parent of the panel; a panel without a parent
    // yields null.
    return panel.parent() ? panel.parent()->getComponent<PosterSceneController>() : nullptr;
}

UpgradePosterElementsPanelController* upgradePanel(const engine::GameObject& panel)
{
    return engine::componentAt<UpgradePosterElementsPanelController>(panel.parent(),
                                                                     PosterSceneController::kUpgradePanel);
}

// Flattens the element's bonuses to their plain values, in the order getTotalBonusOfElement
// delivers them, which is the order the cell receives them in.
std::vector<int> statsOf(const PosterElement& element)
{
    std::vector<int> stats;
    for (const PosterBonus* bonus : element.getTotalBonusOfElement())
        stats.push_back(bonus->value);
    return stats;
}
} // namespace

const char* AvailableObjectsPanelController::scrollViewName(PosterElementType type)
{
    switch (type)
    {
    case PosterElementType::HOUSE:
        return "HouseScrollView";
    case PosterElementType::CAR:
        return "CarsScrollView";
    case PosterElementType::MOB:
        return "MobScrollView";
    // The view names do not follow the enumerators: BlingBling elements live in the wealth view,
    // and cars in the plural "CarsScrollView".
    case PosterElementType::BlingBling:
        return "WealthScrollView";
    }
    return nullptr;
}

void AvailableObjectsPanelController::findParts()
{
    // The lookup runs once, so the close button is bound a single time however often the panel
    // opens. A button absent at the first opening is not searched for again.
    if (_found)
        return;
    _found = true;
    selectButton = engine::componentAt<engine::Button>(&gameObject(), "SelectButton");
    upgradeButton = engine::componentAt<engine::Button>(&gameObject(), "UpgradeButton");
    // The close button has its own binding set, so clearing _actionButtons in resetVariables
    // leaves it working.
    _closeButton.bind(engine::componentAt<engine::Button>(&gameObject(), "CloseButton"), [this] { closePanel(); });
}

engine::GameObject* AvailableObjectsPanelController::gridOf(PosterElementType type) const
{
    const char* view = scrollViewName(type);
    engine::GameObject* scroll = view ? gameObject().findChild(view) : nullptr;
    return scroll ? scroll->findChild(kGrid) : nullptr;
}

int& AvailableObjectsPanelController::counterOf(PosterElementType type)
{
    switch (type)
    {
    case PosterElementType::HOUSE:
        return houseGridCounter;
    case PosterElementType::CAR:
        return cardGridCounter;
    case PosterElementType::BlingBling:
        return wealthGridCounter;
    // MOB has no case of its own and is counted here, together with any value outside the four
    // types.
    default:
        return mobGridCounter;
    }
}

int AvailableObjectsPanelController::gridCounter(PosterElementType type) const
{
    // The cast only lets the const getter share the switch in counterOf; the counter is read and
    // returned by value.
    return const_cast<AvailableObjectsPanelController*>(this)->counterOf(type);
}

void AvailableObjectsPanelController::openPanelAndStartDialog(PosterElementType type)
{
    findParts();
    gameObject().setActive(true);
    if (UpgradePosterElementsPanelController* upgrade = upgradePanel(gameObject()))
        upgrade->setCurrentPosterElementType(type);
    // Cleared before binding so that opening twice in a row does not leave two handlers on a
    // button.
    _actionButtons.clear();
    _actionButtons.bind(upgradeButton.get(), [this] { onUpgradePosterElementButtonClicked(); });
    _actionButtons.bind(selectButton.get(), [this] { onActivatePosterElementButtonClicked(); });
    // Both buttons stay disabled until an owned cell is tapped. resetVariables keeps the record of
    // the previous opening, so this is what stops a press from acting on that old choice.
    for (engine::Button* button : {upgradeButton.get(), selectButton.get()})
        if (button)
            button->setInteractable(false);
    if (const char* view = scrollViewName(type))
        if (engine::GameObject* scroll = gameObject().findChild(view))
            scroll->setActive(true);

    PosterController* posters = PosterController::find();
    const std::vector<PosterElementCard>& records = PosterCraftingDisplayData::instance().getAllPosterElementCards();
    // Locked records are set aside and placed in a second pass, which puts the owned ones first
    // while both groups keep their record order. With A locked, B owned, C locked and D owned, the
    // cells are created as B, D, A, C.
    std::vector<const PosterElementCard*> locked;
    for (const PosterElementCard& record : records)
    {
        PosterElement* owned = posters ? posters->getPosterElementBasedOnElementId(record._cardIdentifier) : nullptr;
        if (!owned)
        {
            locked.push_back(&record);
            continue;
        }
        placeCell(record, owned);
        ++removeCounter;
    }
    for (const PosterElementCard* record : locked)
        placeCell(*record, nullptr);
    if (type != PosterElementType::HOUSE)
        if (engine::GameObject* arrow = gameObject().findChild("TutArrow"))
            arrow->setActive(false);
}

// Every record gets a cell in the grid of its own type; only the chosen type's view is visible.
void AvailableObjectsPanelController::placeCell(const PosterElementCard& record, PosterElement* owned)
{
    engine::GameObject* cell = PosterCells::add(gridOf(record._posterElementType), PosterElementCardDisplay::kTemplate,
                                                PosterTypes::name(record._cardIdentifier));
    auto* display = cell ? cell->getComponent<PosterElementCardDisplay>() : nullptr;
    if (!display)
        return;
    // Counted only once the cell has its display, so a record whose cell could not be made does
    // not raise the counter.
    ++counterOf(record._posterElementType);
    display->setCraftingCardToDisplay(record._cardIdentifier);
    display->setElementInfos();
    // Must follow setCraftingCardToDisplay, because the selection test reads the record back from
    // the display.
    display->setSelected(isThisPosterElementSelected(*display));
    auto* button = cell->getComponent<engine::Button>();
    if (owned)
    {
        display->SetStats(statsOf(*owned));
        const POSTERELEMENTID id = owned->_posterElementId;
        // The record is captured by reference and later kept as a pointer, so the records must
        // outlive the cells and the current choice. The element is passed on by id, not by
        // pointer.
        if (button)
            button->onClick.addListener([this, &record, id] { onAvailablePosterButtonClicked(record, true, id); });
        return;
    }
    // From here on the record is locked: it has no values to show, so the stat box is hidden and
    // the button takes no taps.
    if (engine::GameObject* stats = cell->findChild(PosterElementCardDisplay::kStatbox))
        stats->setActive(false);
    if (button)
        button->setInteractable(false);
    display->SetGreyedOut(true);
}

bool AvailableObjectsPanelController::isThisPosterElementSelected(const PosterElementCardDisplay& display) const
{
    const PosterElementCard* record = display.shownRecord();
    if (!record)
        return false;
    const PosterElement* active =
        PosterController::getActivePosterElementForPosterElementType(record->_posterElementType);
    // Without an active element of this type no cell is selected.
    return active && isPosterElementTheSameAsPosterElementCard(*active, *record);
}

void AvailableObjectsPanelController::onAvailablePosterButtonClicked(const PosterElementCard& record, bool isExisting,
                                                                     POSTERELEMENTID owned)
{
    if (!isExisting)
        return;
    for (engine::Button* button : {selectButton.get(), upgradeButton.get()})
        if (button)
            button->setInteractable(true);
    currentPosterElementCard = &record;
    currentPosterElement = owned;
}

PosterElement*
AvailableObjectsPanelController::getPosterElementFormClickedPosterElementCard(const PosterElementCard& record) const
{
    PosterController* posters = PosterController::find();
    return posters ? posters->getPosterElementBasedOnElementId(record._cardIdentifier) : nullptr;
}

void AvailableObjectsPanelController::onActivatePosterElementButtonClicked()
{
    if (!currentPosterElementCard)
        return;
    PosterElement* element = getPosterElementFormClickedPosterElementCard(*currentPosterElementCard);
    PosterController* posters = PosterController::find();
    // On failure the panel stays open with its cells and bindings intact, so another cell can be
    // chosen.
    if (!element || !posters)
    {
        ZylLogger::Error(kNotFoundMessage + PosterTypes::name(currentPosterElementCard->_cardIdentifier));
        return;
    }
    // The active element changes first, then the bonuses are refreshed, and only then the images
    // and bonus texts, so that the display follows the new state.
    posters->setActivePosterElement(element->_posterElementId);
    PosterBoostHandler::getInstance().refreshAllBonuses();
    if (PosterSceneController* scene = sceneController(gameObject()))
    {
        scene->setPosterImages();
        if (PosterSceneInformationFrameController* frame = scene->frame())
            frame->refreshBonusTexts();
    }
    resetVariables();
    if (engine::Button* button = selectButton.get())
        button->setInteractable(false);
    gameObject().setActive(false);
}

void AvailableObjectsPanelController::onUpgradePosterElementButtonClicked()
{
    // Disabled before the checks, so if the element or the upgrade panel is not found, the button
    // stays off until an owned cell is tapped again.
    if (engine::Button* button = upgradeButton.get())
        button->setInteractable(false);
    PosterElement* element =
        currentPosterElementCard ? getPosterElementFormClickedPosterElementCard(*currentPosterElementCard) : nullptr;
    UpgradePosterElementsPanelController* upgrade = upgradePanel(gameObject());
    if (!element || !upgrade)
        return;
    // The upgrade panel is activated before it is filled. This handler clears the list but, unlike
    // selecting, does not deactivate its own panel.
    upgrade->gameObject().setActive(true);
    upgrade->initUpgradePanel(*currentPosterElementCard, *element);
    resetVariables();
}

void AvailableObjectsPanelController::closePanel()
{
    gameObject().setActive(false);
    resetVariables();
}

void AvailableObjectsPanelController::resetVariables()
{
    // Goes through all four types, not just the opened one, because placeCell fills every grid at
    // each opening.
    for (PosterElementType type : kTypes)
    {
        PosterCells::clear(gridOf(type));
        if (engine::GameObject* scroll = gameObject().findChild(scrollViewName(type)))
            scroll->setActive(false);
        counterOf(type) = 0;
    }
    _actionButtons.clear();
    removeCounter = 0;
}
