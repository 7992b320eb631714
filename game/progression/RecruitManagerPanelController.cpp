/*
 * Runs the manager dialog for one stage at a time. startDialog stores the stage, looks up the
 * dialog's parts by path and binds the buttons; later steps reach the stage's record through
 * props(). setPanelInfos turns the manager list into panels and, in step with them, into one index
 * list per effect kind, which the click handlers use to get from a panel number back to a manager.
 * update repeats that listing on a timer and refreshes the hire bar each frame. Handlers that
 * change the record rebuild the listing first and recompute the idle cash after it.
 */
#include "game/progression/RecruitManagerPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/ManagerPanel.h"
#include "game/progression/SellManagerPanelController.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/IdleManager.h"
#include "game/widgets/InactiveButtonHandler.h"

namespace
{
std::string effectNumber(ManagerObject::Effect effect)
{
    return std::to_string(static_cast<int>(effect));
}
} // namespace

// Set-up.

void RecruitManagerPanelController::awake()
{
    // The base class goes first, since exitButton is an inherited member that the next step reads.
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    _idleManager = IdleManager::find();
}

engine::Button* RecruitManagerPanelController::getExitButton()
{
    return engine::componentAt<engine::Button>(gameObject(), "TitlePanel/ExitButton");
}

// The part lookups are repeated on every start, the click bindings are not. All lookups must come
// before the closing OnEffectButtonClicked, whose listing fills _assignedPanel and whose tab
// switch reads scrollViewsSortedByEffect.
void RecruitManagerPanelController::startDialog(engine::Ref<IdleBase> stage)
{
    gameObject().setActive(true);
    currentlyActiveEffect = Effect::UpgradeCostDecrease;
    // The parameter must not be read after this move, so the rest of the method works on
    // idleInUse.
    idleInUse = std::move(stage);
    IdleBase* idle = idleInUse.get();
    if (!idle)
    {
        ZylLogger::Error("RecruitManagerPanelController: started without a stage");
        return;
    }
    engine::GameObject* assigned =
        gameObject().findChild(std::string(ManagerPanel::kAssignedParent) + "/" + ManagerPanel::kObjectName);
    _assignedPanel = assigned;
    _titleText = engine::componentAt<engine::Text>(gameObject(), "TitlePanel/Text");
    _priceText = engine::componentAt<engine::Text>(gameObject(), "HireManagerPanel/Price");
    _hireButton = engine::componentAt<engine::Button>(gameObject(), "HireManagerPanel/HireButton");
    _hireLook = engine::componentAt<InactiveButtonHandler>(gameObject(), "HireManagerPanel/HireButton");
    // Earn speed and load speed share the second tab and scroll view: a floor uses the first kind,
    // every other stage the second.
    const Effect earnOrLoad = isFloor() ? Effect::EarnSpeedIncrease : Effect::LoadSpeedIncrease;
    const std::pair<Effect, int> views[] = {{Effect::UpgradeCostDecrease, 0},
                                            {earnOrLoad, 1},
                                            {Effect::MoveSpeedIncrease, 2},
                                            {Effect::CapacityIncrease, 3}};
    // The key is the effect's value, not the view's position, because showScrollViewOf searches by
    // effect. On a floor, for example, EarnSpeedIncrease leads to "ScrollViewLoadSpeed".
    for (const auto& [effect, view] : views)
        scrollViewsSortedByEffect[static_cast<int>(effect)] = engine::componentAt<engine::ScrollRect>(
            gameObject(), std::string("UnassignedManagerPanel/") + kScrollViews[view]);
    // Kept to the first start, so that opening the dialog again does not bind the same buttons a
    // second time.
    if (!_bound)
    {
        bindTabs();
        // Panels already in the grids get their child position as panel number. Clones added later
        // are bound in panelAt under the same numbering.
        for (const char* view : kScrollViews)
            if (engine::GameObject* grid =
                    gameObject().findChild(std::string("UnassignedManagerPanel/") + view + "/Viewport/PanelGrid"))
                for (size_t i = 0; i < grid->childCount(); ++i)
                    bindPanel(*grid->child(i), static_cast<int>(i));
        if (engine::Button* hire = _hireButton.get())
            bindClick(*hire, [this] { OnHireButtonClicked(); });
        if (assigned)
        {
            if (engine::Button* unassign = ManagerPanel::button(*assigned, ManagerPanel::kAssignButton))
                bindClick(*unassign, [this] { OnAssignedManagerAssignButtonClicked(); });
            if (engine::Button* sell = ManagerPanel::button(*assigned, ManagerPanel::kSellButton))
                bindClick(*sell, [this] { OnAssignedManagerSellButtonClicked(); });
        }
        _bound = true;
    }
    // A sale changes the manager list behind this dialog, so the sell panel calls back to have the
    // panels and index lists rebuilt.
    if (SellManagerPanelController* sell = sellPanelController.get())
        sell->afterSale = [this] { setPanelInfos(); };
    OnEffectButtonClicked(Effect::UpgradeCostDecrease);
    if (engine::Text* title = _titleText.get())
        title->setText(idle->getBaseTitle(false, true) + " " + ScriptTexts::Localize("Manager"));
}

void RecruitManagerPanelController::bindTabs()
{
    engine::GameObject* tabs = gameObject().findChild("UnassignedManagerPanel/ManagerBoosts");
    if (!tabs)
        return;
    const Effect kinds[] = {Effect::UpgradeCostDecrease,
                            isFloor() ? Effect::EarnSpeedIncrease : Effect::LoadSpeedIncrease,
                            Effect::MoveSpeedIncrease, Effect::CapacityIncrease};
    // kinds runs parallel to kTabs, so position i picks both the button and the effect it selects.
    // A missing tab is skipped without shifting the others.
    for (size_t i = 0; i < kTabs.size(); ++i)
    {
        engine::GameObject* tab = tabs->findChild(kTabs[i]);
        if (!tab)
            continue;
        if (i == 3 && isFloor())
            tab->setActive(false);
        // The effect is copied into the handler, as the kinds array is gone once this method
        // returns.
        if (engine::Button* button = tab->getComponent<engine::Button>())
            bindClick(*button, [this, kind = kinds[i]] { OnEffectButtonClicked(kind); });
    }
}

// The handlers capture only the panel's position, never a manager index. The index is looked up at
// the moment of the click, so a panel keeps its binding while listings put different managers into
// it.
void RecruitManagerPanelController::bindPanel(engine::GameObject& panel, int panelNo)
{
    if (engine::Button* assign = ManagerPanel::button(panel, ManagerPanel::kAssignButton))
        bindClick(*assign, [this, panelNo] { OnUnassignedManagerAssignButtonClicked(panelNo); });
    if (engine::Button* sell = ManagerPanel::button(panel, ManagerPanel::kSellButton))
        bindClick(*sell, [this, panelNo] { OnUnassignedManagerSellButtonClicked(panelNo); });
}

// Lookups.

int RecruitManagerPanelController::groupOf(Effect effect)
{
    switch (effect)
    {
    case Effect::UpgradeCostDecrease:
        return 0;
    case Effect::EarnSpeedIncrease:
    case Effect::LoadSpeedIncrease:
        return 1;
    case Effect::MoveSpeedIncrease:
        return 2;
    default:
        return 3;
    }
}

// Also false when no stage is set, since a dynamic_cast of a null pointer gives null.
bool RecruitManagerPanelController::isFloor() const
{
    return dynamic_cast<FloorIdle*>(idleInUse.get()) != nullptr;
}

// Fetched anew by each caller instead of being cached; null without a stage, so callers test it
// before use.
IdlePropsBaseClass* RecruitManagerPanelController::props() const
{
    IdleBase* idle = idleInUse.get();
    return idle ? idle->getIdleManagerIdle() : nullptr;
}

// Logs a missing grid and falls back to the one of the first scroll view. The result is still null
// if that is missing too, which callers check.
engine::GameObject* RecruitManagerPanelController::gridOf(Effect effect)
{
    engine::GameObject* grid =
        gameObject().findChild(std::string("UnassignedManagerPanel/") +
                               kScrollViews[static_cast<size_t>(groupOf(effect))] + "/Viewport/PanelGrid");
    if (grid)
        return grid;
    ZylLogger::Error("Didnt find panel grid for effect = " + effectNumber(effect));
    return gameObject().findChild(std::string("UnassignedManagerPanel/") + kScrollViews[0] + "/Viewport/PanelGrid");
}

std::vector<int>& RecruitManagerPanelController::indexListOf(Effect effect)
{
    // The choice of list is written once, in panelIndexes. Dropping const is allowed here because
    // this method is not const itself, so the vector belongs to an object that may be changed.
    return const_cast<std::vector<int>&>(std::as_const(*this).panelIndexes(effect));
}

const std::vector<int>& RecruitManagerPanelController::panelIndexes(Effect effect) const
{
    switch (effect)
    {
    case Effect::UpgradeCostDecrease:
        return upgradePanelNo2Index;
    case Effect::EarnSpeedIncrease:
        return earnspeedNo2Index;
    case Effect::LoadSpeedIncrease:
        return loadspeedNo2Index;
    case Effect::MoveSpeedIncrease:
        return movespeedNo2Index;
    default:
        return capacityNo2Index;
    }
}

// Listing.

engine::GameObject* RecruitManagerPanelController::panelAt(engine::GameObject& grid, int n, Effect effect)
{
    // Within one listing n rises by one per panel, so at most one clone is needed per call. With
    // one panel in the grid, n = 0 reuses it; n = 1 equals the child count, so a clone is added
    // and becomes child 1.
    if (n == static_cast<int>(grid.childCount()))
    {
        engine::GameObject* clone = engine::Resources::instantiate(ManagerPanel::kTemplate, &grid);
        if (!clone)
            return nullptr;
        clone->setName(ManagerPanel::kObjectName);
        bindPanel(*clone, n);
    }
    // The count is read again here, after a possible clone, so a panel number past the end is
    // logged and not used as an index.
    if (n >= static_cast<int>(grid.childCount()))
    {
        ZylLogger::Error("Didnt found panel for currentlyActiveEffect = " + effectNumber(effect));
        return nullptr;
    }
    return grid.child(static_cast<size_t>(n));
}

// Without a stage or record it returns before touching anything, so the earlier panels and lists
// stay. Otherwise the order is: assigned panel, emptied index lists, one pass over the managers,
// then hiding of leftover panels.
void RecruitManagerPanelController::setPanelInfos()
{
    IdleBase* idle = idleInUse.get();
    IdlePropsBaseClass* record = props();
    if (!idle || !record)
        return;
    std::vector<ManagerObject>& managers = record->GetManagerList();
    if (engine::GameObject* assigned = _assignedPanel.get())
    {
        ManagerObject* manager = record->getManager();
        assigned->setActive(manager != nullptr);
        if (manager)
            ManagerPanel::fillForRecruit(*assigned, *manager, *idle);
    }
    // Every kind's list is rebuilt, so none keeps entries of an earlier listing.
    for (Effect kind : {Effect::UpgradeCostDecrease, Effect::EarnSpeedIncrease, Effect::LoadSpeedIncrease,
                        Effect::MoveSpeedIncrease, Effect::CapacityIncrease})
        indexListOf(kind).clear();
    const bool floor = isFloor();
    ZylLogger::Fine("idleInUse.getBaseTitle=" + idle->getBaseTitle(false, true) +
                    " isFloorIdle=" + (floor ? "True" : "False"));
    // Last panel number used per group. Starting at -1 lets the increment below hand out 0 first,
    // and a group without managers ends at -1.
    std::array<int, 4> counters{-1, -1, -1, -1};
    IdleManager* idleManager = _idleManager.get();
    // Counting down puts the highest index first. The size is cast to int so that an empty list
    // starts at -1 and skips the loop, and so that i can drop below zero to end it.
    for (int i = static_cast<int>(managers.size()) - 1; i >= 0; --i)
    {
        // Floors share one list, so there an index used by any floor is left out, not just this
        // stage's own.
        if (i == record->managerIndex || (floor && idleManager && idleManager->isAnyFloorManagerUsing(i)))
            continue;
        ManagerObject& manager = managers[static_cast<size_t>(i)];
        engine::GameObject* grid = gridOf(manager.effectType);
        int n = ++counters[static_cast<size_t>(groupOf(manager.effectType))];
        engine::GameObject* panel = grid ? panelAt(*grid, n, manager.effectType) : nullptr;
        if (!panel)
            continue;
        panel->setActive(true);
        ManagerPanel::fillForRecruit(*panel, manager, *idle);
        // Added in step with n, so that entry n names the manager in panel n. With cost managers
        // at indexes 3 and 1, index 0 assigned and a move speed manager at 2, the cost list
        // becomes {3, 1} and the move list {2}.
        indexListOf(manager.effectType).push_back(i);
    }
    // Panels are reused, so those past the last one filled must be hidden: a counter of 1 means
    // two are in use and hiding starts at panel 2. Only the visible tab's grid needs this, because
    // a tab change sets the effect and lists again.
    if (engine::GameObject* grid = gridOf(currentlyActiveEffect))
        for (size_t p = static_cast<size_t>(counters[static_cast<size_t>(groupOf(currentlyActiveEffect))] + 1);
             p < grid->childCount(); ++p)
            grid->child(p)->setActive(false);
}

// Tabs.

void RecruitManagerPanelController::OnEffectButtonClicked(Effect effect)
{
    // Must be set first: the listing hides leftovers in this effect's grid, and setTabIcons
    // highlights its tab.
    currentlyActiveEffect = effect;
    setPanelInfos();
    setTabIcons();
    scrollAllToTop();
    showScrollViewOf(effect);
}

void RecruitManagerPanelController::setTabIcons()
{
    engine::GameObject* tabs = gameObject().findChild("UnassignedManagerPanel/ManagerBoosts");
    if (!tabs)
        return;
    const size_t active = static_cast<size_t>(groupOf(currentlyActiveEffect));
    for (size_t i = 0; i < kTabs.size(); ++i)
    {
        const std::vector<engine::SpriteRef>& icons = i == active ? activatedEffectIcons : deactivatedEffectIcons;
        // A list with fewer icons than tabs leaves the remaining images as they are.
        if (i < icons.size())
            if (engine::Image* image = engine::componentAt<engine::Image>(*tabs, kTabs[i]))
                image->setSprite(icons[i]);
    }
}

void RecruitManagerPanelController::scrollAllToTop()
{
    for (auto& [kind, view] : scrollViewsSortedByEffect)
        if (engine::ScrollRect* scroll = view.get())
            scroll->setVerticalNormalizedPosition(1.f);
}

// Goes through all four views, so showing one hides the other three. If the effect has no scroll
// view in the table, all are hidden.
void RecruitManagerPanelController::showScrollViewOf(Effect effect)
{
    auto shown = scrollViewsSortedByEffect.find(static_cast<int>(effect));
    engine::ScrollRect* target = shown == scrollViewsSortedByEffect.end() ? nullptr : shown->second.get();
    for (const char* name : kScrollViews)
        if (engine::GameObject* view = gameObject().findChild(std::string("UnassignedManagerPanel/") + name))
            view->setActive(target && view == &target->gameObject());
}

// Per frame.

void RecruitManagerPanelController::update()
{
    // Frames before startDialog has supplied a stage do nothing.
    if (!idleInUse)
        return;
    // The full listing runs only when the timer ticks, as it refills every panel; the hire button
    // is cheap enough for each frame and follows the cash at once.
    if (tickTimer.tick())
        setPanelInfos();
    refreshHireButton();
}

void RecruitManagerPanelController::refreshHireButton()
{
    IdlePropsBaseClass* record = props();
    GameManager* gm = GameManager::find();
    if (!record || !gm)
        return;
    IdleNumber price = record->getManagerBuyPrice();
    // Only the look is set here. OnHireButtonClicked tests the cash itself, so a click without
    // enough money can open the "NotEnoughMoney" scene.
    if (InactiveButtonHandler* look = _hireLook.get())
        look->ShowInterceptable(gm->hasEnoughCashMoneyToRemove(price));
    if (engine::Text* text = _priceText.get())
        text->setText(price.ToString());
}

// Buttons.

void RecruitManagerPanelController::recomputeIdleCash()
{
    if (IdleManager* idleManager = _idleManager.get())
        idleManager->setIdleCashAfterHiringManager();
}

void RecruitManagerPanelController::OnHireButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    IdleBase* idle = idleInUse.get();
    IdlePropsBaseClass* record = props();
    GameManager* gm = GameManager::find();
    if (!idle || !record || !gm)
    {
        ZylLogger::Error("Cannot hire another Manager");
        return;
    }
    // Read before setNextManagerBuyPrice raises it, so that the check, the payment and the hire
    // below all use the price the player saw.
    IdleNumber price = record->getManagerBuyPrice();
    if (!gm->hasEnoughCashMoneyToRemove(price))
    {
        if (SceneChangeManager* scenes = SceneChangeManager::find())
            scenes->LoadSceneAdditive(kNotEnoughMoneyScene);
        ZylLogger::Info("Not enough cash!!!");
        return;
    }
    gm->removeCashMoney(price);
    record->setNextManagerBuyPrice();
    int index = idle->hireManagerAndReturnIndex(price);
    if (index < 0)
    {
        ZylLogger::Error("Cannot hire another Manager");
        return;
    }
    // Switches to the tab of the new manager's kind, which also rebuilds the listing, so the
    // player sees the manager just hired.
    OnEffectButtonClicked(record->GetManagerList()[static_cast<size_t>(index)].effectType);
    recomputeIdleCash();
    // Saving comes last, when payment, new price, new manager and idle cash are all in place.
    Service<ISaveLoadManager>::get().Save(false, false);
}

void RecruitManagerPanelController::OnUnassignedManagerAssignButtonClicked(int panelNo)
{
    if (DoubleClickSuppressor::suppress())
        return;
    const double now = engine::Time::time();
    if (now == lastTime_UnassignedManagerAssignButtonClicked)
        ZylLogger::Error("OnUnassignedManagerAssignButtonClicked(" + std::to_string(panelNo) +
                         ") called twice in same time frame!!!");
    lastTime_UnassignedManagerAssignButtonClicked = now;
    const std::vector<int>& list = indexListOf(currentlyActiveEffect);
    IdlePropsBaseClass* record = props();
    if (!record || panelNo < 0 || panelNo >= static_cast<int>(list.size()))
        return;
    // Turns the panel number into a manager index: with the list {5, 3, 0}, panel 1 assigns
    // manager 3. It has to happen before setPanelInfos, because list refers to the very vector
    // that the listing clears.
    record->managerIndex = list[static_cast<size_t>(panelNo)];
    setPanelInfos();
    recomputeIdleCash();
}

void RecruitManagerPanelController::OnAssignedManagerAssignButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    // An index of -1 stands for no assigned manager. The listing that follows hides the assigned
    // panel and puts the manager back into its kind's grid.
    if (IdlePropsBaseClass* record = props())
        record->managerIndex = -1;
    setPanelInfos();
    recomputeIdleCash();
}

void RecruitManagerPanelController::OnAssignedManagerSellButtonClicked()
{
    IdlePropsBaseClass* record = props();
    // With nobody assigned the index is negative, and there is nothing to offer for sale.
    if (DoubleClickSuppressor::suppress() || !record || record->managerIndex < 0)
        return;
    if (SellManagerPanelController* sell = sellPanelController.get())
        sell->startDialog(idleInUse, record->managerIndex);
}

// Only opens the sell panel with the manager's list index. The listing changes later, through
// afterSale, if the sale is made.
void RecruitManagerPanelController::OnUnassignedManagerSellButtonClicked(int panelNo)
{
    if (DoubleClickSuppressor::suppress())
        return;
    const std::vector<int>& list = indexListOf(currentlyActiveEffect);
    if (panelNo < 0 || panelNo >= static_cast<int>(list.size()))
        return;
    if (SellManagerPanelController* sell = sellPanelController.get())
        sell->startDialog(idleInUse, list[static_cast<size_t>(panelNo)]);
}
