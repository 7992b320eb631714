/*
 * Connects the wall's buttons to the panels and paints the active elements into their slots. One
 * table links each element type to the names of its button and picture, and the scene builder, the
 * click bindings and the painting all go through it. start() looks up the managers and panels once
 * and keeps them as references, which are tested at each use, so a panel that is absent turns its
 * button into a no-op.
 */
#include "game/collection/PosterSceneController.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Image.h"
#include "game/collection/AvailableObjectsPanelController.h"
#include "game/collection/PosterController.h"
#include "game/collection/PosterSceneInformationFrameController.h"
#include "game/collection/PosterSceneInformationPanelController.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/SceneChangeManager.h"

namespace
{
struct Slot
{
    PosterElementType type;
    const char* button;
    const char* image;
};
// The names do not always follow the enumeration: HOUSE uses "Home..." and BlingBling uses
// "Wealth...". A type without an entry here gets no slot, no click binding and no picture.
constexpr Slot kSlots[] = {{PosterElementType::MOB, "MobButton", "MobImage"},
                           {PosterElementType::HOUSE, "HomeButton", "HomeImage"},
                           {PosterElementType::CAR, "CarButton", "CarImage"},
                           {PosterElementType::BlingBling, "WealthButton", "WealthImage"}};

const Slot* slotOf(PosterElementType type)
{
    for (const Slot& slot : kSlots)
        if (slot.type == type)
            return &slot;
    return nullptr;
}
} // namespace

const char* PosterSceneController::slotButtonName(PosterElementType type)
{
    const Slot* slot = slotOf(type);
    return slot ? slot->button : nullptr;
}

const char* PosterSceneController::slotImageName(PosterElementType type)
{
    const Slot* slot = slotOf(type);
    return slot ? slot->image : nullptr;
}

void PosterSceneController::start()
{
    _sceneChangeManager = SceneChangeManager::find();
    _posterController = PosterController::find();
    engine::GameObject& root = gameObject();
    _frame = engine::componentAt<PosterSceneInformationFrameController>(&root, kFrame);
    _informationPanel = engine::componentAt<PosterSceneInformationPanelController>(&root, kInformationPanel);
    _availableCardsPanelController =
        engine::componentAt<AvailableObjectsPanelController>(&root, kAvailableObjectsPanel);
    engine::GameObject* panel = root.findChild(kUIPanel);
    for (const Slot& slot : kSlots)
    {
        // Copied into a local so that the callback holds the type by value and does not depend on
        // the loop variable.
        const PosterElementType type = slot.type;
        _buttons.bind(engine::componentAt<engine::Button>(panel, slot.button), [this, type] { openList(type); });
    }
    _buttons.bind(engine::componentAt<engine::Button>(panel, "CardsSceneButton"),
                  [this] { onCardsSceneButtonClicked(); });
    _buttons.bind(engine::componentAt<engine::Button>(panel, "InformationButton"),
                  [this] { onInformationButtonClicked(); });
    setPosterImages();
}

void PosterSceneController::onMobButtonClicked()
{
    openList(PosterElementType::MOB);
}

void PosterSceneController::onHomeButtonClicked()
{
    openList(PosterElementType::HOUSE);
}

void PosterSceneController::onCarButtonClicked()
{
    openList(PosterElementType::CAR);
}

void PosterSceneController::onWealthButtonClicked()
{
    openList(PosterElementType::BlingBling);
}

// Common end of the four click methods and of the slot bindings made in start(), which call it
// directly.
void PosterSceneController::openList(PosterElementType type)
{
    if (AvailableObjectsPanelController* list = _availableCardsPanelController.get())
        list->openPanelAndStartDialog(type);
}

void PosterSceneController::onCardsSceneButtonClicked()
{
    // A quick second click would otherwise ask for another unload while the first is still closing
    // the scene.
    if (DoubleClickSuppressor::suppress())
        return;
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->UnloadScene();
}

void PosterSceneController::onInformationButtonClicked()
{
    if (PosterSceneInformationPanelController* panel = _informationPanel.get())
    {
        // Filled on every opening and before the panel shows, so the rows reflect elements
        // selected or upgraded since the last time.
        panel->initializeInformationPanelForAllBoosts();
        panel->gameObject().setActive(true);
    }
}

// Only ever adds pictures: a slot whose type has no active element is not touched, so its caption
// does not come back here. For an active HOUSE element the table gives "HomeButton", whose child
// "HomeImage" receives the sprite and whose "Text" is switched off.
void PosterSceneController::setPosterImages()
{
    PosterController* posters = _posterController.get();
    engine::GameObject* panel = gameObject().findChild(kUIPanel);
    if (!posters || !panel)
        return;
    for (const PosterController::ElementPtr& element : PosterController::getActivePosterElements())
    {
        const Slot* slot = slotOf(element->_posterElementType);
        engine::GameObject* button = slot ? panel->findChild(slot->button) : nullptr;
        // Covers both a type outside the table and a button that is not in the scene; the
        // remaining elements are still painted.
        if (!button)
            continue;
        if (auto* image = engine::componentAt<engine::Image>(button, slot->image))
            image->setSprite(posters->getSinglePosterSprite(element->_posterElementId));
        if (engine::GameObject* caption = button->findChild("Text"))
            caption->setActive(false);
    }
}
