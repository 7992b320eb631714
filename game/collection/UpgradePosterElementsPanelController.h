#pragma once
// The upgrade panel of the poster scene ("SafeAreaPanel/UpgradePanel"): an owned element's card
// ("PosterElementCard"), the owned upgrade items as cells "Item 0", "Item 1", ... in
// "UpgradeItemsView/Viewport/UpgradeItemsContent" (or, without items, "NoAvailableUpgradeItems"
// whose "Button" replaces the poster scene by the forge), a preview of the element with the last
// tapped item applied, and "UpgradeButton", which spends that item: every card of the element of
// the item's kind gains the item's amount. The preview is a copy; only the upgrade changes the
// collection, in one save of the poster file. An upgrade opens no reward screen and leaves the
// congratulation screen's "ItemUpgraded" alone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/collection/PosterCraftingDisplayData.h"
#include "game/collection/PosterElement.h"
#include "game/widgets/ButtonBindings.h"

#include <optional>

class PosterElementCardDisplay;

class UpgradePosterElementsPanelController : public engine::Component
{
public:
    static constexpr const char* kForgeScene = "ForgeScene";
    static constexpr const char* kElementCard = "PosterElementCard";
    static constexpr const char* kItemsContent = "UpgradeItemsView/Viewport/UpgradeItemsContent";
    static constexpr const char* kNoItems = "NoAvailableUpgradeItems";
    static constexpr const char* kItemMissingMessage = "The poster upgrade item to spend is no longer owned";

    /// "Item " and the position of the item in the collection's list.
    static std::string itemCellName(size_t index) { return "Item " + std::to_string(index); }
    /// The flag of the widget's "Statbox" that highlights a kind; nullptr for other values.
    static const char* statFlagOf(PosterCardBoostType kind);

    void initUpgradePanel(const PosterElementCard& record, const PosterElement& element);
    void onUpgradeItemClicked(const PosterUpgradeItem& item);
    void onUpgradeButtonClicked(POSTERELEMENTID element);
    void onForgeSceneButtonClicked();
    /// Hides the panel, undoes the preview and reopens the element list of the current type.
    void closePanel();
    void setCurrentPosterElementType(PosterElementType type) { currentPosterElementType = type; }
    PosterElement* getCurrentPosterElement() const;
    void resetVariables() { manipulatedUpgradeAmount = 0; }

    /// The preview copy as it stands.
    const PosterElement& previewElement() const { return manipulatedPosterElement; }

private:
    void initObjects();
    void initUpgradeItemsScrollView();
    void setCraftingCardInformation(const PosterElementCard& record, const PosterElement& element);
    void manipulateCraftingCard(PosterCardBoostType kind, int amount);
    void setHighlightedStatIcon(PosterCardBoostType kind);
    void resetColors();
    void activateUpgradeEffect();
    void resetScrollView();
    PosterElementCardDisplay* display() const;

    const PosterElementCard* currentPosterElementCard = nullptr;
    std::optional<POSTERELEMENTID> currentPosterElement;
    PosterElementType currentPosterElementType = PosterElementType::MOB;
    PosterElement manipulatedPosterElement;
    std::optional<PosterUpgradeItem> currentPosterUpgradeItem;
    int upgradeAmount = 0;
    PosterCardBoostType _posterCardBoostType = PosterCardBoostType::LUCK;
    int manipulatedUpgradeAmount = 0;
    PosterCardBoostType manipulatedPosterCardBoostType = PosterCardBoostType::LUCK;
    engine::Ref<engine::Button> upgradeButton;
    ButtonBindings _buttons;
    ButtonBindings _closeButton;
    bool _found = false;
};
