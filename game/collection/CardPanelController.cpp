/*
 * Shows the catalogue cards of one stage kind and lets the player select and activate one. The
 * handlers for kind, card and activation change that state and then call FillPanels, which draws
 * the cells afresh from CardManager. For each cell the shared `card_` references are pointed at
 * its parts before these are filled, so they serve one cell at a time. While selectedCard is -1,
 * the active card's cell counts as selected. The panel has to be awake before it is filled, since
 * waking looks up the parts and binds the buttons.
 */
#include "game/collection/CardPanelController.h"

#include "engine/anim/ParentConstraint.h"
#include "engine/core/ChildLookup.h"
#include "game/collection/CardManager.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace
{
using IdleType = CardPanelController::IdleType;

struct TypeButton
{
    const char* path;
    IdleType idleType;
};
// bindButtons walks this table, so a button for a further kind needs a row here.
constexpr std::array<TypeButton, 3> kTypeButtons{{{"BottomBar/FloorButton", IdleType::Floor},
                                                  {"BottomBar/ElevatorButton", IdleType::Elevator},
                                                  {"BottomBar/BaseButton", IdleType::Base}}};

// The helpers below test the reference before using it, so a panel that lacks one part still gets
// the others filled.
template <class T> engine::Ref<T> partAt(engine::GameObject& root, const char* path)
{
    return engine::Ref<T>(engine::componentAt<T>(&root, path));
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.get())
        o->setActive(active);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.get())
        t->setText(value);
}

// Sprite and colour are set together, so that an image used again for another card does not keep
// the earlier tint.
void setPicture(engine::Image* image, engine::SpriteRef sprite, engine::Color color)
{
    if (!image)
        return;
    image->setSprite(std::move(sprite));
    image->setColor(color);
}
} // namespace

std::string CardPanelController::factorText(float factor)
{
    // The shortest text that reads back as the same float: 1.1f is "1.1", not its double widening.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), factor);
    // to_chars writes no terminating zero, so the end of the text has to come from written.ptr.
    return "x" + std::string(buffer.data(), written.ptr);
}

engine::Button* CardPanelController::getExitButton()
{
    return engine::componentAt<engine::Button>(&gameObject(), "Top Nav/ExitButton");
}

// Set-up.

void CardPanelController::awake()
{
    // The base goes first: exitButton, which bindButtons reads, is inherited and not set in this
    // method.
    CardPanelControllerBase::awake();
    cardInventoryGridTransform = gameObject().findChild(kGridPath);
    activeCardTransform = gameObject().findChild("ActiveCard");
    if (engine::GameObject* area = activeCardTransform.get())
    {
        activeCard_CardImageTransform = partAt<engine::Image>(*area, "CardImage");
        activeCard_CardImageForegroundTransform = partAt<engine::Image>(*area, "CardImageForeground");
        activeCard_NameOutfitTransform = partAt<engine::Text>(*area, "NameOutfit");
        activeCard_RarityLevelTransform = partAt<engine::Text>(*area, "RarityLevel");
        activeCard_CoolTextTransform = partAt<engine::Text>(*area, "CoolText");
        activeCard_Boost_TextTransform = partAt<engine::Text>(*area, "Boost/Text");
    }
    // The same object is kept in three roles: as an object to show and hide, as a button to bind
    // and as a constraint that moves it to the selected cell.
    activateButtonTransform = gameObject().findChild("ActivateButton");
    activateButton = partAt<engine::Button>(gameObject(), "ActivateButton");
    _activateButtonConstraint = partAt<engine::ParentConstraint>(gameObject(), "ActivateButton");
    topNav_Text = partAt<engine::Text>(gameObject(), "Top Nav/Text");
    // This panel is a sibling, so it is reached through the parent. It must be found before
    // bindButtons runs, which looks for two buttons inside it.
    if (engine::GameObject* parent = gameObject().parent())
        noChestPanelTransform = parent->findChild(kNoChestPanelObject);
    bindButtons();
    selectedCard = -1;
    noChestPanelActive = !CardManager::getInstance().ownsAnyCard();
    setActive(noChestPanelTransform, noChestPanelActive);
}

void CardPanelController::bindButtons()
{
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    if (auto* exit = engine::componentAt<engine::Button>(noChestPanelTransform.get(), "Box/ExitButton"))
        bindExitClick(*exit);
    if (engine::Button* button = activateButton.get())
        bindClick(*button, [this] { OnActivateButtonClicked(); });
    // The kind is copied into the handler, which runs long after this loop has ended.
    for (const TypeButton& type : kTypeButtons)
        if (auto* button = engine::componentAt<engine::Button>(&gameObject(), type.path))
            bindClick(*button, [this, kind = type.idleType] { OnTypeButtonClicked(kind); });
    // The captured position doubles as the index into cardsList, because FillPanels puts card i
    // into child i. Only cells that are in the grid by now react to taps.
    if (engine::GameObject* grid = cardInventoryGridTransform.get())
        for (size_t i = 0; i < grid->childCount(); ++i)
            if (auto* button = grid->child(i)->getComponent<engine::Button>())
                bindClick(*button, [this, i] { OnCardButtonClicked(static_cast<int>(i)); });
    // The stage bar's shop button offers the same shop as the no-card panel.
    for (engine::Button* shop : {engine::componentAt<engine::Button>(noChestPanelTransform.get(), "Button"),
                                 engine::componentAt<engine::Button>(&gameObject(), "BottomBar/ShopButton")})
        if (shop)
            bindClick(*shop, [this] { OnShopButtonClicked(); });
}

void CardPanelController::playClick()
{
    if (engine::AudioSource* sound = _audioSource.get())
        sound->play();
}

// Handlers.

void CardPanelController::startDialog(IdleType idleType)
{
    _idleType = idleType;
    // The first showing runs awake, which finds the parts that FillPanels writes to and decides
    // whether anything is filled, so this has to come before the filling.
    gameObject().setActive(true);
    if (engine::GameObject* parent = gameObject().parent())
        if (engine::GameObject* chests = parent->findChild(kChestPanelObject))
            chests->setActive(false);
    FillPanels();
}

void CardPanelController::OnTypeButtonClicked(IdleType idleType)
{
    playClick();
    _idleType = idleType;
    // An index chosen under one kind would point at an unrelated card of the next, so the
    // selection goes back to following the active card.
    selectedCard = -1;
    FillPanels();
}

void CardPanelController::OnCardButtonClicked(int i)
{
    playClick();
    // A card not owned can be selected too. Its cell keeps the locked look, and neither the
    // activate button nor the active area is shown, even if another card of the kind is active.
    selectedCard = i;
    FillPanels();
}

void CardPanelController::OnActivateButtonClicked()
{
    // Leaves before the sound as well, so a suppressed click is not heard either.
    if (DoubleClickSuppressor::suppress())
        return;
    playClick();
    // Without a tap the button sits on the card that is active already.
    if (selectedCard < 0 || selectedCard >= static_cast<int>(cardsList.size()))
        return;
    // The list holds catalogue cards, which is enough here: activate uses the card to find the
    // owned records and changes those.
    CardManager::getInstance().activate(cardsList[static_cast<size_t>(selectedCard)]);
    // Moves the active flag to its new cell. The selection stays, so the button remains on the
    // tapped card.
    FillPanels();
}

void CardPanelController::OnShopButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    playClick();
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->LoadSceneAdditive(kShopScene);
}

// Filling.

void CardPanelController::FillPanels()
{
    // cardsList stays empty in this case too, so OnActivateButtonClicked finds no card to
    // activate.
    if (noChestPanelActive)
        return;
    // The catalogue is in id order and does not depend on what is owned, so a card keeps its cell
    // when it is unlocked.
    cardsList = CardManager::getInstance().getBasicCards4IdleType(_idleType);
    // Both are hidden first, and only a selected cell with an owned card shows them again. A kind
    // with no tapped and no active card therefore ends with both hidden.
    setActive(activateButtonTransform, false);
    setActive(activeCardTransform, false);
    setText(topNav_Text, ScriptTexts::Localize(Card::idleTypeName(_idleType)));
    for (size_t i = 0; i < cardsList.size(); ++i)
        fillCardTransform(static_cast<int>(i), cardsList[i]);
}

void CardPanelController::fillCardTransform(int transformGridIndex, const Card& card)
{
    engine::GameObject* grid = cardInventoryGridTransform.get();
    // Cards for which the grid has no cell are skipped: with 18 cells, indices 18 and 19 would not
    // be shown.
    if (!grid || static_cast<size_t>(transformGridIndex) >= grid->childCount())
        return;
    engine::GameObject& cell = *grid->child(static_cast<size_t>(transformGridIndex));
    cell.setName("Card " + std::to_string(transformGridIndex));
    cell.setActive(true);
    // A tap overrides the active card: with card 3 active, -1 selects cell 3, while 7 selects cell
    // 7 alone. As a kind has at most one active card, no two cells are selected in one pass.
    const bool selected = (selectedCard == -1 && CardManager::getInstance().isBasicCardActive(card)) ||
                          selectedCard == transformGridIndex;
    fillCardTransform(cell, card, selected);
    if (selected)
        fillActiveCardTransform(card);
}

void CardPanelController::fillCardTransform(engine::GameObject& childPanelTransform, const Card& card, bool selected)
{
    cardTransform = &childPanelTransform;
    // Has to run before anything is written through the `card_` references, which still point at
    // the cell filled before this one.
    setCartInventoyTransformVariables(childPanelTransform);
    engine::Image* background = childPanelTransform.getComponent<engine::Image>();
    if (!CardManager::getInstance().IsCardUnlocked(card))
    {
        if (background)
            background->setSprite(card.getLockedSprite());
        setActive(cardContentsTransform, false);
        return;
    }
    // `card` is a catalogue entry without the player's progress, so level, factor and flag come
    // from the owned record. The successful IsCardUnlocked call above has just set cardToReturn,
    // which makes the dereference valid.
    const Card owned = *CardManager::getInstance().cardToReturn;
    const int copies = CardManager::getInstance().getNumberOfSameCards(card);
    // With 3 copies of 4 needed the bar fills to 0.75 and reads "3 / 4"; 5 of 4 would give a full
    // bar and "5 / 4". A value of 0 takes the other branch below, which also avoids dividing by
    // it.
    const int needed = owned.getNeededCards();
    if (background)
        background->setSprite(card.getFrameSprite(selected));
    setActive(cardContentsTransform, true);
    setPicture(card_WorkerImageTransform.get(), card.getNormalSprite(), engine::Color::white());
    setPicture(card_WorkerImageForegroundTransform.get(), card.getNormalSpriteForeground(),
               card.getNormalSpriteForegroundColor());
    // Levels count from 0 in the record and from 1 on screen, so a stored 4 is shown as 5.
    setText(card_LevelTextTransform, std::to_string(owned.level + 1));
    // At the highest level no copies are needed any more: the bar is full.
    if (engine::Image* bar = card_LevelBarTransform.get())
        bar->setFillAmount(needed > 0 ? std::clamp(static_cast<float>(copies) / static_cast<float>(needed), 0.f, 1.f)
                                      : 1.f);
    setText(card_LevelBarTextTransform,
            needed > 0 ? std::to_string(copies) + " / " + std::to_string(needed) : ScriptTexts::Localize(kMaxLevelKey));
    setText(card_BoostTextTransform, factorText(owned.getFactor()));
    setActive(card_ActiveFlagTransform, owned.active);
    if (selected)
    {
        // The whole grid shares one activate button. Making the marker inside this cell the
        // constraint's source brings the button here.
        setActive(activateButtonTransform, true);
        if (engine::ParentConstraint* constraint = _activateButtonConstraint.get())
            constraint->setSource(card_ActivateButtonTransform.get());
    }
}

void CardPanelController::setCartInventoyTransformVariables(engine::GameObject& childTransform)
{
    // The parts all lie below this one object, so hiding it hides them together for a locked card,
    // while the background image sits on the cell itself and stays visible.
    engine::GameObject* contents = childTransform.findChild("Contents");
    cardContentsTransform = contents;
    if (!contents)
        return;
    card_WorkerImageTransform = partAt<engine::Image>(*contents, "WorkerImage");
    card_WorkerImageForegroundTransform = partAt<engine::Image>(*contents, "WorkerImageForeground");
    card_LevelTextTransform = partAt<engine::Text>(*contents, "LevelText");
    card_LevelBarTransform = partAt<engine::Image>(*contents, "LevelBar");
    card_LevelBarTextTransform = partAt<engine::Text>(*contents, "LevelBar/Text");
    card_BoostTransform = contents->findChild("Boost");
    card_BoostTextTransform = partAt<engine::Text>(*contents, "Boost/Text");
    card_ActiveFlagTransform = contents->findChild("ActiveFlag");
    card_ActivateButtonTransform = contents->findChild("ActivateButton");
}

// Shows the selected card, which after a tap need not be the active one. For a card not owned the
// area stays hidden, as FillPanels left it.
void CardPanelController::fillActiveCardTransform(const Card& card)
{
    const std::optional<Card> owned = CardManager::getInstance().getUnlockedCardInformation(card);
    if (!owned)
        return;
    setActive(activeCardTransform, true);
    setPicture(activeCard_CardImageTransform.get(), owned->getNormalSprite(), engine::Color::white());
    setPicture(activeCard_CardImageForegroundTransform.get(), owned->getNormalSpriteForeground(),
               owned->getNormalSpriteForegroundColor());
    setText(activeCard_NameOutfitTransform, owned->OutfitName());
    setText(activeCard_RarityLevelTransform, Card::rarityName(owned->rarity));
    setText(activeCard_CoolTextTransform, owned->CoolText());
    setText(activeCard_Boost_TextTransform, factorText(owned->getFactor()));
}
