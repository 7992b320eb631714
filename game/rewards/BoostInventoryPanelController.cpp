/*
 * Fills two grids from BoostManager: running boosts, one row per factor, and usable stacks, one
 * row each. Existing rows are rewritten, missing ones added and surplus ones hidden. The running
 * rows are rebuilt on start, on a boost change and after a use click; update refreshes only their
 * times but refills the stack list in full. A click carries just a row index, which boostNames
 * turns into the stack to start, so names and rows have to keep the same order.
 */
#include "game/rewards/BoostInventoryPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/rewards/BoostInventoryScene.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/BoostSprites.h"
#include "game/simulation/IdleManager.h"
#include "game/widgets/ChildText.h"

#include <algorithm>

namespace
{
constexpr const char* kTutorialScene = "A1";

void setPicture(engine::GameObject& row, int factor)
{
    if (engine::Image* image = engine::componentAt<engine::Image>(&row, "BoostImage"))
        image->setSprite(BoostSprites::getSprite(factor));
}

// update reaches this for the stack rows in each frame, so an object already in the wanted state
// is left alone; null is accepted for parts the page lacks.
void show(engine::GameObject* object, bool visible)
{
    if (object && object->activeSelf() != visible)
        object->setActive(visible);
}
} // namespace

engine::Button* BoostInventoryPanelController::getExitButton()
{
    return engine::componentAt<engine::Button>(&gameObject(), "TitlePanel/ExitButton");
}

void BoostInventoryPanelController::awake()
{
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    _idleManager = IdleManager::find();
    // Without the page the grids and labels stay null, and the filling methods then skip them.
    engine::GameObject* page = gameObject().findChild(BoostInventoryScene::kBoostsPagePath);
    activeBoostsGridTransform = page ? page->findChild("ActiveBoostsGrid") : nullptr;
    availableBoostsGridTransform = page ? page->findChild("AvailableBoostsGrid") : nullptr;
    noActiveBoostsTransform = page ? page->findChild("NoActiveBoosts") : nullptr;
    totalFactorTransform = page ? page->findChild("TotalFactor") : nullptr;
    totalText = engine::componentAt<engine::Text>(totalFactorTransform.get(), "TotalText");
    tutArrow = page ? page->findChild("BoostTutorialArrow") : nullptr;
    if (engine::Button* details = engine::componentAt<engine::Button>(totalFactorTransform.get(), "DetailsButton"))
        bindClick(*details, [this] { OnDetailsButtonClicked(); });
    // Child 0 of this grid is no stack row, so child r serves stack r - 1: child 1 reports index
    // 0. Rows made later are bound in availableRow.
    if (engine::GameObject* grid = availableBoostsGridTransform.get())
        for (size_t r = 1; r < grid->childCount(); ++r)
            if (engine::Button* use = engine::componentAt<engine::Button>(grid->child(r), "Button"))
                bindClick(*use, [this, r] { OnButtonClicked(static_cast<int>(r) - 1); });
    _boostsChanged = engine::Bus::instance().subscribe<int>(BoostManager::kBoostInfoChangedEvent,
                                                            [this](const int& ended) { OnBoostInfoChanged(ended); });
}

void BoostInventoryPanelController::onDestroy()
{
    engine::Bus::instance().unsubscribe(_boostsChanged);
    PanelControllerBase::onDestroy();
}

void BoostInventoryPanelController::start()
{
    rebuild();
}

void BoostInventoryPanelController::rebuild()
{
    setActiveBoostsContents();
    setAvailableBoostsContents();
}

void BoostInventoryPanelController::OnBoostInfoChanged(int)
{
    rebuild();
}

engine::SpriteRef BoostInventoryPanelController::getSprite(int factor)
{
    return BoostSprites::getSprite(factor);
}

// Running list.

engine::GameObject* BoostInventoryPanelController::activeRow(size_t k)
{
    engine::GameObject* grid = activeBoostsGridTransform.get();
    if (!grid)
        return nullptr;
    // Running rows begin at child 0, unlike the stack rows.
    if (k < grid->childCount())
        return grid->child(k);
    return BoostInventoryScene::addRow(*grid, kActiveRowTemplate);
}

void BoostInventoryPanelController::setActiveBoostsContents()
{
    activeBoostsFactors.clear();
    // The time labels are dropped together with the factors; on an empty list update then has no
    // times left to write.
    factor2TextDictionary.clear();
    const std::vector<BoostInfo>& runnable = BoostManager::getInstance().getRunnableBoostsList();
    engine::GameObject* grid = activeBoostsGridTransform.get();
    show(noActiveBoostsTransform.get(), runnable.empty());
    show(grid, !runnable.empty());
    if (runnable.empty() || !grid)
        return;
    for (const BoostInfo& boost : runnable)
    {
        // Boosts sharing a factor collapse into one row: factors 2, 3, 2 give two rows, the first
        // showing the time of both 2s together.
        if (std::find(activeBoostsFactors.begin(), activeBoostsFactors.end(), boost.factor) !=
            activeBoostsFactors.end())
            continue;
        // The number of factors listed so far is the next row's index, so it has to be read before
        // the push_back; afterwards child 0 would be left out.
        engine::GameObject* row = activeRow(activeBoostsFactors.size());
        activeBoostsFactors.push_back(boost.factor);
        if (!row)
            continue;
        show(row, true);
        setPicture(*row, boost.factor);
        engine::Text* timeLeft = engine::componentAt<engine::Text>(row, "TimeLeftPanel/TimeLeft");
        factor2TextDictionary[boost.factor] = timeLeft;
        if (timeLeft)
            timeLeft->setText(BoostInfo::TimeSpanToString(getTotalDurationOfBoostsWithFactor(boost.factor)));
    }
    // Rows from an earlier, longer list are hidden instead of destroyed, ready for reuse.
    for (size_t k = activeBoostsFactors.size(); k < grid->childCount(); ++k)
        show(grid->child(k), false);
}

float BoostInventoryPanelController::getTotalDurationOfBoostsWithFactor(int factor) const
{
    float total = 0.f;
    // A running boost counts with what is left of it, a waiting one with its full length: 40 s
    // left plus a waiting 600 s give 640 s.
    for (BoostInfo& boost : BoostManager::getInstance().getRunnableBoostsWithSameFactor(factor))
        total += boost.isRunning() ? boost.getRemainingBoostTimeInSeconds() : boost.durationInSeconds;
    return total;
}

// Stack list.

engine::GameObject* BoostInventoryPanelController::availableRow(size_t i)
{
    engine::GameObject* grid = availableBoostsGridTransform.get();
    if (!grid || grid->childCount() == 0)
        return nullptr;
    // Stack i sits at child i + 1; the caller asks in rising order, so a missing row is the next
    // one to add.
    if (i + 1 < grid->childCount())
        return grid->child(i + 1);
    engine::GameObject* row = BoostInventoryScene::addRow(*grid, kAvailableRowTemplate);
    // The click handler captures the position, not the stack, as the row may show another stack
    // later.
    if (engine::Button* use = engine::componentAt<engine::Button>(row, "Button"))
        bindClick(*use, [this, i] { OnButtonClicked(static_cast<int>(i)); });
    return row;
}

void BoostInventoryPanelController::fillAvailableRow(engine::GameObject& row, const BoostInfo& stack)
{
    show(&row, true);
    setPicture(row, stack.factor);
    setChildText(row, "Duration", BoostInfo::TimeSpanToString(stack.durationInSeconds));
    setChildText(row, "Left", std::to_string(stack.amount) + " " + ScriptTexts::Localize("left"));
    setChildText(row, "Button/Use", ScriptTexts::Localize("Use"));
}

void BoostInventoryPanelController::setAvailableBoostsContents()
{
    boostNames.clear();
    const std::vector<BoostInfo>& stacks = BoostManager::getInstance().getAvailableBoostsList();
    // Only the presence of the key counts, not its value.
    const bool firstUse = !engine::PlayerPrefs::HasKey(kTutorialFreeBoostPref);
    for (size_t i = 0; i < stacks.size(); ++i)
    {
        // Only a single listed stack keeps the arrow until the first use.
        show(tutArrow.get(), i == 0 && firstUse);
        // The name is pushed even if no row can be had, so index i keeps meaning stack i.
        boostNames.push_back(stacks[i].name);
        if (engine::GameObject* row = availableRow(i))
            fillAvailableRow(*row, stacks[i]);
    }
    if (stacks.empty())
        show(tutArrow.get(), false); // no row left to point at
    // The offset of one spares child 0: with 2 stacks, children 1 and 2 are in use and hiding
    // starts at 3.
    if (engine::GameObject* grid = availableBoostsGridTransform.get())
        for (size_t k = stacks.size() + 1; k < grid->childCount(); ++k)
            show(grid->child(k), false);
}

void BoostInventoryPanelController::update()
{
    setAvailableBoostsContents();
    if (IdleManager* idle = _idleManager.get(); idle && totalText)
        totalText->setText("x" + idle->boosts().getTotalBoostsFactor(true).ToString());
    for (const auto& [factor, text] : factor2TextDictionary)
        if (engine::Text* t = text.get())
            t->setText(BoostInfo::TimeSpanToString(getTotalDurationOfBoostsWithFactor(factor)));
}

// Buttons.

void BoostInventoryPanelController::OnButtonClicked(int i)
{
    if (DoubleClickSuppressor::suppress())
        return;
    // The index comes from the row's place, so it is checked against the current list, which may
    // have become shorter since the row was bound.
    if (i < 0 || i >= static_cast<int>(boostNames.size()))
        return;
    BoostManager::getInstance().startBoostInList(boostNames[static_cast<size_t>(i)]);
    rebuild();
    if (!engine::PlayerPrefs::HasKey(kTutorialFreeBoostPref))
        sendFirstBoostTrackingEvent();
}

void BoostInventoryPanelController::sendFirstBoostTrackingEvent()
{
    Service<IEventTrackingBase>::get().startTutorialEventRequest(TutorialStep::PowerUpUsed, kTutorialScene);
    // Setting the key ends the first-use state: later clicks send no event, and the next refill
    // hides the arrow.
    engine::PlayerPrefs::SetInt(kTutorialFreeBoostPref, 1);
}

void BoostInventoryPanelController::GoToShop()
{
    if (SceneChangeManager* navigation = _SceneChangeManager.get())
        navigation->LoadSceneAdditive(SceneChangeManager::kShopScene);
}

void BoostInventoryPanelController::OnDetailsButtonClicked()
{
    DoubleClickSuppressor::suppress();
}
