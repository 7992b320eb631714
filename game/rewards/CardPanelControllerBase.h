#pragma once
// The base of the dialogs that show worker cards in slots of a grid: the grid (its slots are made
// from a slot template when it has too few) and the slot parts the dialogs fill.
#include "engine/core/Ref.h"
#include "game/foundation/PanelControllerBase.h"

#include <string>

class CardPanelControllerBase : public PanelControllerBase
{
public:
    static constexpr const char* kSlotTemplate = "Prefabs/WorkerCardSlot";

protected:
    /// Slot i of the grid, adding slots from the template until it exists; nullptr without a grid.
    engine::GameObject* slotAt(size_t index);
    /// Hides every slot from `count` on.
    void hideSlotsFrom(size_t count);

    engine::Ref<engine::GameObject> cardInventoryGridTransform;
};
