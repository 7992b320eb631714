/*
 * Switches the linked panel's active state; with no panel behind the reference, both calls do
 * nothing.
 */
#include "game/interface/closeAnyPanel.h"

#include "engine/core/GameObject.h"

void closeAnyPanel::openThisPanel()
{
    if (engine::GameObject* panel = SomePanel.get())
        panel->setActive(true);
}

void closeAnyPanel::closeThisPanel()
{
    if (engine::GameObject* panel = SomePanel.get())
        panel->setActive(false);
}
