/*
 * Finds its two buttons by name on awake and ties each to a handler; a button the panel lacks
 * leaves its reference empty. Cashing out works through the screen reference, which has to be set
 * from outside.
 */
#include "game/rewards/InterruptRevolverSpinController.h"

#include "engine/core/GameObject.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/rewards/RevolverGUIController.h"

void InterruptRevolverSpinController::awake()
{
    auto button = [this](const char* name) -> engine::Button*
    {
        engine::GameObject* object = gameObject().findChild(name);
        return object ? object->getComponent<engine::Button>() : nullptr;
    };
    keepPlayingButton = button("KeepPlayingButton");
    cashOutButton = button("CashOutButton");
    _bindings.bind(keepPlayingButton.get(), [this] { closeThisPanel(); });
    _bindings.bind(cashOutButton.get(), [this] { onCashOutButtonClicked(); });
}

void InterruptRevolverSpinController::onCashOutButtonClicked()
{
    RevolverGUIController* gui = screen.get();
    // Without a screen the click ends before the debounce is asked.
    if (!gui || DoubleClickSuppressor::suppress())
        return;
    // The rewards are granted while the screen is still open; closing it comes last.
    gui->cashOutRewards();
    closeThisPanel();
    gui->closeScreen();
}

void InterruptRevolverSpinController::closeThisPanel()
{
    gameObject().setActive(false);
}
