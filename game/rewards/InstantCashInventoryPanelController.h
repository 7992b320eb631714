#pragma once
// The instant-cash inventory: one row per owned stack of the store (row i shows and spends stack
// i) with its duration, the units left and a "Use" button; the grid keeps one hidden spare row
// after the listed ones, and a row template fills it when the list grows. Using an item pays the
// open business's idle cash per second x 5 x the item's seconds into the current city's cash and
// replaces the dialog by the reward screen ("Cash" with the payment). It is the second page of the
// boost inventory; the window's "TitlePanel/ExitButton" and the back key close it.
#include "engine/core/Ref.h"
#include "game/foundation/PanelControllerBase.h"

#include <string>
#include <vector>

class InstantCashInventoryPanelController : public PanelControllerBase
{
public:
    static constexpr const char* kGridObject = "AvailableItemsGrid";
    static constexpr const char* kRowTemplate = "Prefabs/InstantCashItemRow";
    static constexpr const char* kDurationChild = "Duration";
    static constexpr const char* kLeftChild = "Left";
    static constexpr const char* kButtonChild = "Button";
    static constexpr const char* kUseChild = "Use";
    engine::Button* getExitButton() override;
    /// Uses one unit of the stack shown in row i, unless the click debounce refuses it.
    void OnButtonClicked(int i);
    void setAvailableItemsContents();
    const std::vector<std::string>& getItemNames() const { return itemNames; }

protected:
    void awake() override;
    void start() override { setAvailableItemsContents(); }
    void update() override { setAvailableItemsContents(); }

private:
    void bindRow(engine::GameObject& row, int index);
    engine::GameObject* rowAt(size_t index);

    std::vector<std::string> itemNames;
    engine::Ref<engine::GameObject> availableItemsGridTransform;
};
