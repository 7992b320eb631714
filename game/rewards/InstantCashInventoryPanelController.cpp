/*
 * Shows the store's stacks as rows and turns a click on a row into a payment. The list is read
 * again on start, on each update and after a use, so a change made elsewhere appears without a
 * notification. Rows and stacks are matched by index alone: itemNames records which stack each row
 * showed at the last refresh, and a click looks its name up there.
 */
#include "game/rewards/InstantCashInventoryPanelController.h"

#include "engine/core/ChildLookup.h"
#include "game/foundation/CongratulationsInfo.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/rewards/BoostInventoryScene.h"
#include "game/rewards/InstantCashManager.h"
#include "game/simulation/IdleManager.h"
#include "game/widgets/ChildText.h"

engine::Button* InstantCashInventoryPanelController::getExitButton()
{
    // The window's title bar, above the page.
    for (engine::GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* exit = engine::componentAt<engine::Button>(o, "TitlePanel/ExitButton"))
            return exit;
    return nullptr;
}

void InstantCashInventoryPanelController::awake()
{
    PanelControllerBase::awake();
    // Called for its effect: the store exists and has taken over its list before the first
    // refresh.
    InstantCashManager::getInstance();
    availableItemsGridTransform = gameObject().findChild(kGridObject);
    if (engine::GameObject* grid = availableItemsGridTransform.get())
        for (size_t r = 0; r < grid->childCount(); ++r)
            bindRow(*grid->child(r), static_cast<int>(r));
}

// The index is fixed when the row is bound, so rows are hidden rather than removed or reordered;
// otherwise a click would use another stack.
void InstantCashInventoryPanelController::bindRow(engine::GameObject& row, int index)
{
    if (auto* button = engine::componentAt<engine::Button>(&row, kButtonChild))
        bindClick(*button, [this, index] { OnButtonClicked(index); });
}

engine::GameObject* InstantCashInventoryPanelController::rowAt(size_t index)
{
    engine::GameObject* grid = availableItemsGridTransform.get();
    if (!grid)
        return nullptr;
    // Grows the grid up to the wanted index: with 2 rows, rowAt(3) adds rows 2 and 3. The child
    // count before each addition is the new row's index.
    while (grid->childCount() <= index)
    {
        const int made = static_cast<int>(grid->childCount());
        engine::GameObject* row = BoostInventoryScene::addRow(*grid, kRowTemplate);
        if (!row)
            return nullptr;
        bindRow(*row, made);
    }
    return grid->child(index);
}

void InstantCashInventoryPanelController::setAvailableItemsContents()
{
    itemNames.clear();
    const std::vector<InstantCash>& items = InstantCashManager::getInstance().getAvailableItemsList();
    const std::string left = ScriptTexts::Localize("left");
    const std::string use = ScriptTexts::Localize("Use");
    for (size_t i = 0; i < items.size(); ++i)
    {
        itemNames.push_back(items[i].name);
        // The row after the last listed one is the spare that the next stack will take.
        rowAt(i + 1);
        engine::GameObject* row = rowAt(i);
        if (!row)
            return;
        // This runs on every update, so the active flag is touched only when it has to change.
        if (!row->activeSelf())
            row->setActive(true);
        setChildText(*row, kDurationChild, InstantCash::TimeSpanToString(items[i].durationInSeconds));
        setChildText(*row, kLeftChild, std::to_string(items[i].amount) + " " + left);
        setChildText(*row, "Button/Use", use);
    }
    // With 2 stacks, rows 0 and 1 stay visible and everything from row 2 on is hidden, the spare
    // included.
    if (engine::GameObject* grid = availableItemsGridTransform.get())
        for (size_t r = items.size(); r < grid->childCount(); ++r)
            if (grid->child(r)->activeSelf())
                grid->child(r)->setActive(false);
}

void InstantCashInventoryPanelController::OnButtonClicked(int i)
{
    // The debounce is asked last, so a click on a row without a stack never reaches it.
    if (i < 0 || static_cast<size_t>(i) >= itemNames.size() || DoubleClickSuppressor::suppress())
        return;
    // Looked up before anything is spent: without a business there is no rate to pay by, and the
    // unit stays in the store.
    IdleManager* idle = IdleManager::find();
    if (!idle)
        return;
    const std::optional<double> paid = InstantCashManager::getInstance().useItemAndPay(
        itemNames[static_cast<size_t>(i)], idle->CalculateIdleCash().getValue());
    if (!paid)
        return;
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->ReplaceAdditiveSceneAndStartCongratulation(CongratulationsInfo("Cash", IdleNumber(*paid)));
    // Refreshes at once, because using up a stack moves the later ones down a row.
    setAvailableItemsContents();
}
