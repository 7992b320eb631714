#pragma once
// The base of the dialogs that show worker cards in slots of a grid: the grid (its slots are made
// from a slot template when it has too few) and the slot parts the dialogs fill.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/foundation/PanelControllerBase.h"

#include <string>

class CardPanelControllerBase : public PanelControllerBase
{
public:
    static constexpr const char* kSlotTemplate = "Prefabs/WorkerCardSlot";
    /// The worker-card panel of "ChestScene" and the panel that covers it while no card is owned.
    static constexpr const char* kCardPanelTemplate = "Prefabs/CardPanel";
    static constexpr const char* kNoChestPanelTemplate = "Prefabs/NoChestPanel";

protected:
    /// Slot i of the grid, adding slots from the template until it exists; nullptr without a grid.
    engine::GameObject* slotAt(size_t index);
    /// Hides every slot from `count` on.
    void hideSlotsFrom(size_t count);

    engine::Ref<engine::GameObject> cardInventoryGridTransform;
    /// The cell being filled and its worker picture and coloured overlay.
    engine::Ref<engine::GameObject> cardTransform;
    engine::Ref<engine::Image> card_WorkerImageTransform;
    engine::Ref<engine::Image> card_WorkerImageForegroundTransform;
};
