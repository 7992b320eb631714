/*
 * Grows the card grid on demand and hides the slots a dialog does not need, so that they can be
 * reused.
 */
#include "game/rewards/CardPanelControllerBase.h"

#include "engine/core/Resources.h"

engine::GameObject* CardPanelControllerBase::slotAt(size_t index)
{
    engine::GameObject* grid = cardInventoryGridTransform.get();
    if (!grid)
        return nullptr;
    // With three slots present, index 5 adds three more. A failed instantiate returns at once,
    // which also keeps the loop from running forever.
    while (grid->childCount() < index + 1)
        if (!engine::Resources::instantiate(kSlotTemplate, grid))
            return nullptr;
    return grid->child(index);
}

void CardPanelControllerBase::hideSlotsFrom(size_t count)
{
    if (engine::GameObject* grid = cardInventoryGridTransform.get())
        for (size_t i = count; i < grid->childCount(); ++i)
            grid->child(i)->setActive(false);
}
