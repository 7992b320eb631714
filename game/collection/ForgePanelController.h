#pragma once
// The forge panel of the scene "ForgeScene" ("ForgeCanvas/SafeAreaPanel/ForgeContent"): a tap on a
// stack of the forge's card list chooses its card type; "Stage1/ForgeButton" opens the confirm
// panel once enough cards of the type are owned and the boss money pays the price, and the confirm
// panel's "ForgeConfirmButton" forges: the first cards of the type in owned order go, one upgrade
// item of the type's kind comes (one save of the poster file), then the price is taken and the game
// file saved, and the reward screen shows the item. The tap re-checks cards and balance: too few
// cards show "InfoPanelRessources" for 2 s, too little boss money does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/collection/PosterCard.h"
#include "game/foundation/IdleNumber.h"
#include "game/widgets/ButtonBindings.h"

#include <map>
#include <optional>

class CraftingCardDisplay;

class ForgePanelController : public engine::Component
{
public:
    static constexpr const char* kSceneName = "ForgeScene";
    static constexpr const char* kCanvas = "ForgeCanvas";
    static constexpr const char* kForgeContent = "ForgeContent";
    static constexpr const char* kForgeTutorialPref = "ForgeTutorial";
    static constexpr const char* kForgeButton = "Stage1/ForgeButton";
    static constexpr const char* kAmountNeeded = "Stage1/ItemNeeded/AmountNeeded";
    static constexpr const char* kChosenCard = "Stage1/ItemNeeded/CraftingCard";
    static constexpr const char* kEmptyImage = "Stage1/ItemNeeded/EmptyImage";
    static constexpr const char* kPreview = "Stage1/ForgedItem/PosterUpgradeItem";
    static constexpr const char* kConfirmPanel = "ConfirmPanel";
    static constexpr const char* kInfoPanelRessources = "InfoPanelRessources";
    static constexpr double kInfoSeconds = 2.0;

    // The rarity table: cards needed, price in boss money and the item's amount; any other value
    // needs 0 cards for 0 and gives 1.
    static int getItemsNeededForForging(PosterCardRarityType rarity);
    static IdleNumber getDiamondsNeededForForging(PosterCardRarityType rarity);
    static int getUpgradeAmountForForgedCard(PosterCardRarityType rarity);

    /// Chooses the card's type: the needed amount, the price, the preview and the forge button.
    void fillItemNeededPanel(const PosterCard& card);
    void onForgeButtonClicked();
    void Forge();
    bool isForgeButtonInteractable(const PosterCard& card) const;
    /// The owned cards of the card's type, whatever their values.
    int getAllSameCards(const PosterCard& card) const;
    void resetPanel();
    /// Removes each card from the owned cards (the first exactly equal one); no save.
    void removeNeededRessourcesFromInventory(const std::vector<PosterCard>& cards);

    void openForgeInfo();
    /// Hides the explanation and writes "ForgeTutorial", so that it no longer opens by itself.
    void closeForgeInfo();
    void closeForgeTutorial();
    void closeConfirmPanel();
    void closeForgePanel();

    const std::map<CARDTYPE, int32_t>& neededMaterial() const { return materialNeededForForging; }

protected:
    void start() override;

private:
    engine::Routine showNotEnoughRessources();
    void show(const char* path, bool shown);
    void bindLayoutButtons();
    std::vector<PosterCard> cardsToUse() const;
    CraftingCardDisplay* widgetAt(const char* path) const;
    engine::Button* forgeButton() const;
    int ownedOfType(CARDTYPE type) const;

    std::map<CARDTYPE, int32_t> materialNeededForForging;
    std::optional<CARDTYPE> currentCardType;
    PosterCardRarityType currentRarity = PosterCardRarityType::COMMON;
    int currentItems = 0;
    int neededItems = 0;
    int32_t upgradeAmount = 0;
    PosterCardBoostType _posterCardBoostType = PosterCardBoostType::LUCK;
    ButtonBindings _buttons;
};
