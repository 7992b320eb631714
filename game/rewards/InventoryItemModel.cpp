/*
 * Runs the open sequence of an inventory item as a tap followed by a timed routine. The tap locks
 * the button and the browse buttons and starts the animation; the routine has the inventory open
 * the item, refreshes the view and unlocks both. What a tap may open rests on the counts that the
 * last SetRarity copied through the subclass's refreshCounts.
 */
#include "game/rewards/InventoryItemModel.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/rewards/ChestInventoryController.h"

// Built once on the first call and then shared by every model, so it is handed out as const.
std::shared_ptr<const engine::AnimatorController> InventoryItemModel::animatorController()
{
    static const std::shared_ptr<const engine::AnimatorController> shared = []
    {
        auto c = std::make_shared<engine::AnimatorController>();
        c->addTrigger(kOpenTrigger).addTrigger("GoLeft").addTrigger("GoRight");
        c->addBool(kReInitializeFlag).addInteger(kRarityParameter);
        engine::AnimatorControllerLayer& layer = c->layer(0);
        engine::AnimatorState& idle = layer.addState("Idle", 1.0, true);
        idle.addTransition(kOpenTrigger).when(kOpenTrigger);
        engine::AnimatorState& open = layer.addState(kOpenTrigger, kOpenSeconds, false);
        // The item swells to 1.15 at 0.6 s and is back to its own size at 1.2 s.
        open.clip().scale(
            "", {{0.0, {1.f, 1.f, 1.f}}, {kOpenSeconds * 0.5, {1.15f, 1.15f, 1.f}}, {kOpenSeconds, {1.f, 1.f, 1.f}}});
        // The open state does not loop and is left only through this flag, which waitForOpen sets
        // once the item has been opened.
        open.addTransition("Idle").when(kReInitializeFlag);
        return c;
    }();
    return shared;
}

void InventoryItemModel::awake()
{
    _animator = getComponent<engine::Animator>();
    currentButton = getComponent<engine::Button>();
    if (engine::GameObject* panel = engine::GameObject::find(ChestInventoryController::kControllerPath))
        _inventoryController = panel->getComponent<ChestInventoryController>();
    if (engine::Button* button = currentButton.get())
        button->onClick.addListener([this] { ClickChest(); });
}

// The shown rarity indexes a four-element array, so it has to be 0 to 3 here.
void InventoryItemModel::SetRarity()
{
    refreshCounts();
    if (engine::Animator* animator = _animator.get())
        animator->setInteger(kRarityParameter, _rarity);
    const int owned = ownedOfShownRarity();
    if (ChestInventoryController* inventory = _inventoryController.get())
        inventory->setCounterText("x" + std::to_string(owned));
    for (int r = 0; r < 4; ++r)
        if (engine::GameObject* picture = gameObject().findChild("Rarity" + std::to_string(r)))
        {
            picture->setActive(r == _rarity);
            if (auto* image = picture->getComponent<engine::Image>(); image && r == _rarity)
                image->setColor(owned != 0 ? engine::Color::white() : _inactiveTint);
        }
}

void InventoryItemModel::ClickChest()
{
    // The counts are zero until the first SetRarity, so a tap before it opens nothing.
    if (DoubleClickSuppressor::suppress() || ownedOfShownRarity() <= 0)
        return;
    if (engine::Button* button = currentButton.get())
        button->setInteractable(false);
    if (engine::Animator* animator = _animator.get())
    {
        // The flag is still set from the previous opening; left so, it would send the open state
        // straight back to idle.
        animator->setBool(kReInitializeFlag, false);
        animator->setTrigger(kOpenTrigger);
    }
    if (ChestInventoryController* inventory = _inventoryController.get())
        inventory->handleButtonActivationState(false);
    startRoutine(waitForOpen());
}

engine::Routine InventoryItemModel::waitForOpen()
{
    // Scaling the wait keeps it at 1.2 real seconds: at time scale 2 it is 2.4 s of game time.
    co_await engine::seconds(kOpenSeconds * engine::Time::timeScale());
    if (ChestInventoryController* inventory = _inventoryController.get())
    {
        inventory->openItem(_rarity);
        inventory->handleButtonActivationState(true);
    }
    // Opening changed what is owned, so the counts are copied again before the button accepts
    // another tap.
    SetRarity();
    if (engine::Button* button = currentButton.get())
        button->setInteractable(true);
    if (engine::Animator* animator = _animator.get())
        animator->setBool(kReInitializeFlag, true);
}
