/*
 * Runs the crafting screen: it works out which poster elements are not yet owned, shows one of
 * them with its four recipe slots, and turns four picked cards into that element. Type buttons,
 * arrows and a finished craft all end in fillPanelForPosterElement, which empties the slots, so a
 * pick lasts only until the shown element changes. Picks reach the slots through
 * displaySelectedCard, and a slot's greyed-out state is the sole record of whether it is filled.
 * The lists of elements left are derived from the poster controller and must be rebuilt after a
 * craft, the full list before the one of the selected type.
 */
#include "game/collection/PosterElementCraftingManager.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "game/collection/AvailableCardsPanelController.h"
#include "game/collection/CardCraftingBonusPanelController.h"
#include "game/collection/CraftingCardDisplay.h"
#include "game/collection/PosterController.h"
#include "game/foundation/CongratulationsInfo.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

namespace
{
using Kind = PosterCardBoostType;
using Type = PosterElementType;

// Binding the type buttons and tinting them both use this path, so the two cannot drift apart. Any
// value other than the three named cases gets the BlingBling box.
const char* typeButtonName(Type type)
{
    switch (type)
    {
    case Type::HOUSE:
        return "Categories/HouseBox";
    case Type::CAR:
        return "Categories/CarBox";
    case Type::MOB:
        return "Categories/MobBox";
    default:
        return "Categories/BlingBlingBox";
    }
}
} // namespace

bool& PosterElementCraftingManager::justCrafted()
{
    // The state is looked up by its type, so this local struct gives the flag an entry that no
    // other code can name. It starts false and belongs to no single screen instance.
    struct Crafted
    {
        bool just = false;
    };
    return engine::processState<Crafted>().just;
}

void PosterElementCraftingManager::start()
{
    // The parts come first because the button handlers and the first type selection use them; that
    // selection dereferences the display data without a null check. Selecting HOUSE also fills the
    // panel, or raises the all-crafted panel when nothing is left.
    findParts();
    _tickTimer.emplace(kTickSeconds);
    bindButtons();
    OnPosterElementTypeButtonClicked(Type::HOUSE);
}

void PosterElementCraftingManager::findParts()
{
    _posterCraftingDisplayData = &PosterCraftingDisplayData::instance();
    _cardCraftingBonusPanelController = engine::componentAt<CardCraftingBonusPanelController>(
        &gameObject(), CardCraftingBonusPanelController::kObjectName);
    _availableCardsPanelController = engine::componentAt<AvailableCardsPanelController>(
        gameObject().parent(), AvailableCardsPanelController::kObjectName);
    _posterController = PosterController::find();
    _sceneChangeManager = SceneChangeManager::find();
    for (size_t i = 0; i < _slots.size(); ++i)
    {
        // The display widget and the button of a slot sit on the same object, so index i means the
        // same slot in both arrays and in kRecipeSlots.
        _slots[i] = engine::componentAt<CraftingCardDisplay>(&gameObject(), kSlotNames[i]);
        _slotButtons[i] = engine::componentAt<engine::Button>(&gameObject(), kSlotNames[i]);
    }
    elementImage = engine::componentAt<engine::Image>(&gameObject(), "Object");
    elementNameText = engine::componentAt<engine::Text>(&gameObject(), "Banner/Text");
    craftElementButton = engine::componentAt<engine::Button>(&gameObject(), kCraftButton);
}

void PosterElementCraftingManager::bindButtons()
{
    auto button = [this](const char* path) { return engine::componentAt<engine::Button>(&gameObject(), path); };
    // These bindings stay for the life of the screen. The taps on the recipe slots are bound
    // apart, in _slotBindings, because they change with each element shown.
    _buttons.bind(button(kCraftButton), [this] { onCraftButtonClicked(); });
    _buttons.bind(button("ScrollArrowLeft"), [this] { OnSwitchButtonClicked(-1); });
    _buttons.bind(button("ScrollArrowRight"), [this] { OnSwitchButtonClicked(+1); });
    for (Type type : allElementTypesSorted)
        _buttons.bind(button(typeButtonName(type)), [this, type] { OnPosterElementTypeButtonClicked(type); });
    bindScene("PosterButton", kPosterScene);
    bindScene((std::string(kAllElementsCraftedPanel) + "/PosterButton").c_str(), kPosterScene);
    bindScene("ForgeButton", kForgeScene);
    _buttons.bind(button("InformationButton"), [this] { showPanel(kInformationPanel, true); });
}

// The handler keeps the sceneName pointer, not a copy of the text, so callers must pass a string
// that outlives the binding, such as the static constants. The path is needed only during the
// call, which is why a temporary string will do there.
void PosterElementCraftingManager::bindScene(const char* path, const char* sceneName)
{
    _buttons.bind(engine::componentAt<engine::Button>(&gameObject(), path),
                  [this, sceneName]
                  {
                      if (DoubleClickSuppressor::suppress())
                          return;
                      if (SceneChangeManager* scenes = _sceneChangeManager.get())
                          scenes->LoadSceneAdditive(sceneName);
                  });
}

void PosterElementCraftingManager::showPanel(const char* name, bool shown) const
{
    if (engine::GameObject* panel = gameObject().findChild(name))
        panel->setActive(shown);
}

void PosterElementCraftingManager::update()
{
    // The craft button is refreshed on the timer's ticks, not on every frame, so it can lag behind
    // the slots by up to about kTickSeconds. That is why onCraftButtonClicked checks the slots
    // again itself.
    if (_tickTimer && _tickTimer->tick())
        if (engine::Button* craft = craftElementButton.get())
            craft->setInteractable(allSlotsFilled());
    followCollection();
}

bool PosterElementCraftingManager::isTopScene() const
{
    engine::SceneManager& scenes = engine::SceneManager::instance();
    // The last scene in the manager's list counts as the top one; with no scenes at all the answer
    // is false.
    return scenes.sceneCount() > 0 && scenes.sceneAt(scenes.sceneCount() - 1) == gameObject().scene();
}

void PosterElementCraftingManager::followCollection()
{
    const bool onTop = isTopScene();
    const bool cameBack = onTop && !_wasOnTop;
    // The state is stored before the early return, so a return to the top is seen in exactly one
    // frame. _wasOnTop starts true, so the first frame of a freshly opened screen is no return.
    _wasOnTop = onTop;
    AvailableCardsPanelController* list = _availableCardsPanelController.get();
    if (!cameBack || !list || list->followsCollection() || noElementsLeftForCrafting || !currentlyActivePosterElement)
        return;
    // The list is rebuilt first, because filling the panel then unselects the cards of the new
    // list and empties the slots, which may show cards that are gone.
    list->rebuild();
    fillPanelForPosterElement();
}

// Elements left.

void PosterElementCraftingManager::setAvailableElementsForCrafting()
{
    // The entries point at the display data's own records, so clearing this list leaves
    // currentlyActivePosterElement valid. Without a poster controller every record counts as left.
    totalPosterElementsLeftForCrafting.clear();
    const PosterController* posters = _posterController.get();
    for (const PosterElementCard& record : _posterCraftingDisplayData->getAllPosterElementCards())
        if (!posters || !posters->getPosterElementBasedOnElementId(record._cardIdentifier))
            totalPosterElementsLeftForCrafting.push_back(&record);
    if (totalPosterElementsLeftForCrafting.empty())
    {
        // Nothing in this class clears the flag again: once everything is crafted, the type
        // buttons, arrows and craft button do nothing further on this screen instance.
        noElementsLeftForCrafting = true;
        showPanel(kAllElementsCraftedPanel, true);
    }
}

void PosterElementCraftingManager::setAvailableElementsForCraftingOfSameType()
{
    posterElementsLeftForCraftingOfSelectedType.clear();
    for (const PosterElementCard* record : totalPosterElementsLeftForCrafting)
        if (record->_posterElementType == activePosterElementType)
            posterElementsLeftForCraftingOfSelectedType.push_back(record);
}

// The type itself when an element of it is left, else the next type in the order that has one.
void PosterElementCraftingManager::setActiveElementType(Type type)
{
    const int first = getIndexForElementType(type);
    for (int step = 0; step < 4; ++step)
    {
        // The modulo wraps the search round the four types. Starting from MOB (index 2), the steps
        // give 2, 3, 0, 1: MOB, BlingBling, HOUSE, CAR. When no type has an element left, the
        // active type stays as it was.
        const Type candidate = allElementTypesSorted[static_cast<size_t>((first + step) % 4)];
        for (const PosterElementCard* record : totalPosterElementsLeftForCrafting)
            if (record->_posterElementType == candidate)
            {
                activePosterElementType = candidate;
                return;
            }
    }
}

int PosterElementCraftingManager::getIndexForElementType(Type type)
{
    for (size_t i = 0; i < allElementTypesSorted.size(); ++i)
        if (allElementTypesSorted[i] == type)
            return static_cast<int>(i);
    // An unknown type is logged and treated as index 0, HOUSE, so callers can use the result as an
    // array index without a check.
    ZylLogger::Error(kNoTypeMessage + PosterTypes::name(type));
    return 0;
}

void PosterElementCraftingManager::setActivePosterElementCardByType()
{
    // The fallback to the first element of any type covers a selected type with nothing left. When
    // both lists are empty the shown element stays and the all-crafted panel appears.
    if (!posterElementsLeftForCraftingOfSelectedType.empty())
        currentlyActivePosterElement = posterElementsLeftForCraftingOfSelectedType.front();
    else if (!totalPosterElementsLeftForCrafting.empty())
        currentlyActivePosterElement = totalPosterElementsLeftForCrafting.front();
    else
        showPanel(kAllElementsCraftedPanel, true);
}

// Buttons.

void PosterElementCraftingManager::OnPosterElementTypeButtonClicked(Type type)
{
    // Each step feeds the next: the elements left decide which type can be active, the type
    // filters the list, and the filtered list supplies the first element to show.
    setAvailableElementsForCrafting();
    if (noElementsLeftForCrafting)
        return;
    setActiveElementType(type);
    setAvailableElementsForCraftingOfSameType();
    setActivePosterElementCardByType();
    if (AvailableCardsPanelController* list = _availableCardsPanelController.get())
        list->setAllCardsActiveAgain();
    fillPanelForPosterElement();
}

void PosterElementCraftingManager::OnSwitchButtonClicked(int direction)
{
    if (noElementsLeftForCrafting)
        return;
    // The position wraps at both ends. With three elements last is 2: going right from 2 gives 3,
    // which becomes 0, and going left from 0 gives -1, which becomes 2.
    const int last = static_cast<int>(posterElementsLeftForCraftingOfSelectedType.size()) - 1;
    int n = indexInElementsList + direction;
    if (n > last)
        n = 0;
    else if (n < 0)
        n = last;
    indexInElementsList = n;
    if (posterElementsLeftForCraftingOfSelectedType.empty())
    {
        // The list is empty here after the last element of a type was crafted. The search then
        // starts at the type after the shown element's, whichever arrow was used: from CAR (1) it
        // starts at MOB (2), from BlingBling (3) at HOUSE (0).
        const int p =
            currentlyActivePosterElement ? getIndexForElementType(currentlyActivePosterElement->_posterElementType) : 0;
        setActiveElementType(allElementTypesSorted[static_cast<size_t>(p == 3 ? 0 : p + 1)]);
        setAvailableElementsForCraftingOfSameType();
        setActivePosterElementCardByType();
    }
    else
        currentlyActivePosterElement = posterElementsLeftForCraftingOfSelectedType[static_cast<size_t>(n)];
    if (AvailableCardsPanelController* list = _availableCardsPanelController.get())
        list->setAllCardsActiveAgain();
    fillPanelForPosterElement();
}

void PosterElementCraftingManager::OnCardButtonCLicked(Kind kind, CARDTYPE cardtype)
{
    if (AvailableCardsPanelController* list = _availableCardsPanelController.get())
        list->openAvailableCardsPanelForBoostType(kind, cardtype);
}

// The panel.

void PosterElementCraftingManager::fillPanelForPosterElement()
{
    const PosterElementCard* element = currentlyActivePosterElement;
    if (!element)
        return;
    // Each element has its own card types, so the taps of the previous element must go before new
    // ones are bound; otherwise a slot could open the list for an old recipe.
    _slotBindings.clear();
    for (size_t i = 0; i < _slots.size() && i < element->_cardRequirement.size(); ++i)
    {
        // The recipe's position decides the slot and its boost kind: entry 0 goes to
        // "CraftingCard01" with kRecipeSlots[0], and so on. A recipe with fewer than four entries
        // leaves the remaining slots untouched and unbound.
        const CraftingCard& recipe = element->_cardRequirement[i];
        fillSlot(i, recipe);
        _slotBindings.bind(_slotButtons[i].get(), [this, kind = PosterCraftingDisplayData::kRecipeSlots[i],
                                                   type = recipe._type] { OnCardButtonCLicked(kind, type); });
    }
    if (PosterController* posters = _posterController.get(); posters && elementImage.get())
        elementImage->setSprite(posters->getSinglePosterSprite(element->_cardIdentifier));
    if (engine::Text* name = elementNameText.get())
        name->setText(ScriptTexts::Localize(element->_nameLocalizationKey));
    tintTypeButtons();
    if (CardCraftingBonusPanelController* bonus = _cardCraftingBonusPanelController.get())
        bonus->resetBonusValues();
    if (AvailableCardsPanelController* list = _availableCardsPanelController.get())
        list->unselectAllCards();
}

// An empty slot shows its recipe card greyed out, without a value of an earlier pick.
void PosterElementCraftingManager::fillSlot(size_t slot, const CraftingCard& recipe)
{
    CraftingCardDisplay* widget = _slots[slot].get();
    if (!widget)
        return;
    // The flag true greys the widget, and that marks the slot as empty for
    // isCardOfBoostTypeSelected. The bonus value 0 replaces the value of the card picked before.
    widget->setCraftingCardToDisplayWithPosterCard(
        PosterCard(recipe._type, PosterBonus{PosterCraftingDisplayData::kRecipeSlots[slot], 0}, recipe._rarity), true);
    widget->setNewCraftingCard(recipe);
    const PosterController* posters = _posterController.get();
    widget->SetGlow(posters && posters->isCardTypeAvailable(recipe._type));
    widget->SetSelected(false);
}

void PosterElementCraftingManager::tintTypeButtons()
{
    for (Type type : allElementTypesSorted)
        if (auto* box = engine::componentAt<engine::Image>(&gameObject(), typeButtonName(type)))
            box->setColor(type == activePosterElementType ? highlightedColor : normalColor);
}

// Slots.

CraftingCardDisplay& PosterElementCraftingManager::getCraftingCardToDisplayForBoostType(Kind kind) const
{
    // An unexpected kind is logged and falls through to slot 0, while a missing widget throws,
    // since the function returns a reference and has nothing to refer to.
    size_t slot = 0;
    switch (kind)
    {
    case Kind::OUTFIT:
        slot = 0;
        break;
    case Kind::LUCK:
        slot = 1;
        break;
    case Kind::TOOLS:
        slot = 2;
        break;
    case Kind::WEALTH:
        slot = 3;
        break;
    default:
        ZylLogger::Error(kNoSlotMessage + PosterTypes::name(kind));
        break;
    }
    CraftingCardDisplay* widget = _slots[slot].get();
    if (!widget)
        throw std::logic_error(std::string("the crafting screen has no slot ") + kSlotNames[slot]);
    return *widget;
}

bool PosterElementCraftingManager::isCardOfBoostTypeSelected(Kind kind) const
{
    // Filled means not greyed out: fillSlot greys the widget and displaySelectedCard lifts that.
    // Code that greys a slot for any other reason would make it count as empty.
    return !getCraftingCardToDisplayForBoostType(kind).isGreyedOut();
}

bool PosterElementCraftingManager::allSlotsFilled() const
{
    for (Kind kind : PosterCraftingDisplayData::kRecipeSlots)
        if (!isCardOfBoostTypeSelected(kind))
            return false;
    return true;
}

void PosterElementCraftingManager::displaySelectedCard(const PosterCard& card)
{
    // The card's own boost kind picks the slot, so a second pick of the same kind replaces the
    // first, both in the widget and in the bonus panel.
    CraftingCardDisplay& slot = getCraftingCardToDisplayForBoostType(card.posterBonus.boostType);
    slot.setCraftingCardToDisplayWithPosterCard(card, false);
    slot.SetSelected(true);
    if (CardCraftingBonusPanelController* bonus = _cardCraftingBonusPanelController.get())
        bonus->setBoostPanelValue(card.posterBonus.boostType, card.posterBonus.value);
}

// Crafting.

std::vector<PosterCard> PosterElementCraftingManager::cardsInSlots() const
{
    // The cards come out in kRecipeSlots order, and a slot that shows no card is skipped. The
    // result is therefore sure to have four entries only when allSlotsFilled was checked before,
    // as the craft button does.
    std::vector<PosterCard> cards;
    for (Kind kind : PosterCraftingDisplayData::kRecipeSlots)
        if (std::optional<PosterCard> shown = getCraftingCardToDisplayForBoostType(kind).shownPosterCard())
            cards.push_back(*shown);
    return cards;
}

void PosterElementCraftingManager::onCraftButtonClicked()
{
    PosterController* posters = _posterController.get();
    const PosterElementCard* element = currentlyActivePosterElement;
    if (noElementsLeftForCrafting || !posters || !element)
        return;
    if (!allSlotsFilled())
    {
        showPanel(kNoCardPanel, true);
        return;
    }
    AvailableCardsPanelController* list = _availableCardsPanelController.get();
    if (!posters->createNewPosterElement(element->_cardIdentifier, element->_posterElementType, cardsInSlots()))
    {
        // The collection no longer holds these cards: show what it holds, with empty slots.
        if (list)
            list->rebuild();
        fillPanelForPosterElement();
        return;
    }
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->LoadCongratulationScene(CongratulationsInfo(kCongratulationName, IdleNumber(1.0)));
    // This comes after the craft succeeded, so a refused craft sends no record. The element
    // pointer is still good, as it refers to the display data and not to the lists rebuilt below.
    sendTrackingRecord(*element);
    // The new element is owned by now, so this pass leaves it out. If it was the last one, the
    // all-crafted panel is up and there is no next element to switch to.
    setAvailableElementsForCrafting();
    if (noElementsLeftForCrafting)
        return;
    setAvailableElementsForCraftingOfSameType();
    if (list)
        list->resetAllInactiveCards();
    // The flag has to be set before the switch, because OnSwitchButtonClicked makes the card list
    // set its cards active again, and the cards just spent must not come back.
    justCrafted() = true;
    OnSwitchButtonClicked(+1);
}

void PosterElementCraftingManager::sendTrackingRecord(const PosterElementCard& element) const
{
    PosterElementsDataForm record;
    // The enums go out as their numeric values, so renumbering one would change the meaning of the
    // records.
    record.rarity = static_cast<int>(element._rarity);
    record.posterElementId = static_cast<int>(element._cardIdentifier);
    record.posterElementType = static_cast<int>(element._posterElementType);
    Service<IEventTrackingBase>::get().startCreatePosterElementEventRequest(record);
}
