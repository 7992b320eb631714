#pragma once
// The element list of the poster scene ("SafeAreaPanel/AvailableObjectsPanel"): for one element
// type a cell per element record, named by the element's id ("Car02"), in the type's scroll view
// ("HouseScrollView", "CarsScrollView", "MobScrollView", "WealthScrollView", each with
// "Viewport/AvailableCardsGrid"). Owned elements come first in id order with their four card values,
// then the locked ones, greyed, without "Statbox" and not tappable; the active element's cell is
// selected. A tap on an owned cell only makes it the current one and enables "SelectButton" and
// "UpgradeButton": the select button activates it, the upgrade button opens the upgrade panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/collection/PosterCraftingDisplayData.h"
#include "game/collection/PosterElement.h"
#include "game/widgets/ButtonBindings.h"

#include <optional>

class PosterElementCardDisplay;

class AvailableObjectsPanelController : public engine::Component
{
public:
    static constexpr const char* kGrid = "Viewport/AvailableCardsGrid";
    static constexpr const char* kNotFoundMessage = "Didn't found poster element for card = ";

    /// The scroll view of an element type; nullptr outside the four types.
    static const char* scrollViewName(PosterElementType type);

    /// Shows the panel with the element list of the type and tells the upgrade panel the type.
    void openPanelAndStartDialog(PosterElementType type);
    /// A tap on a cell: an owned one becomes the current record and element; a locked one does nothing.
    void onAvailablePosterButtonClicked(const PosterElementCard& record, bool isExisting, POSTERELEMENTID owned);
    void onActivatePosterElementButtonClicked();
    void onUpgradePosterElementButtonClicked();
    /// Hides the panel and clears the lists.
    void closePanel();
    bool isThisPosterElementSelected(const PosterElementCardDisplay& display) const;
    PosterElement* getPosterElementFormClickedPosterElementCard(const PosterElementCard& record) const;
    static bool isPosterElementTheSameAsPosterElementCard(const PosterElement& element, const PosterElementCard& record)
    {
        return element._posterElementId == record._cardIdentifier;
    }
    /// Destroys every cell, hides the four views, unbinds the two buttons, zeroes the counters.
    void resetVariables();

    int gridCounter(PosterElementType type) const;
    const PosterElementCard* currentRecord() const { return currentPosterElementCard; }

private:
    void findParts();
    engine::GameObject* gridOf(PosterElementType type) const;
    void placeCell(const PosterElementCard& record, PosterElement* owned);
    int& counterOf(PosterElementType type);

    const PosterElementCard* currentPosterElementCard = nullptr;
    std::optional<POSTERELEMENTID> currentPosterElement;
    int houseGridCounter = 0, cardGridCounter = 0, mobGridCounter = 0, wealthGridCounter = 0;
    int removeCounter = 0;
    engine::Ref<engine::Button> selectButton, upgradeButton;
    ButtonBindings _actionButtons;
    ButtonBindings _closeButton;
    bool _found = false;
};
