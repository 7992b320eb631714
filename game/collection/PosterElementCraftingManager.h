#pragma once
// The crafting screen ("CraftCanvas/SafeAreaPanel/UIPanel"): one poster element not yet owned at a
// time, chosen by element type ("Categories/HouseBox", "CarBox", "MobBox", "BlingBlingBox") and
// the arrows "ScrollArrowLeft" / "ScrollArrowRight", with its picture ("Object"), its name
// ("Banner/Text") and its four recipe slots "CraftingCard01" to "CraftingCard04" (outfit, luck,
// tools, wealth). A slot glows while a card of its recipe type is owned; a tap opens the card list
// for it. "CraftButton" crafts from four filled slots: the cards leave the collection, the new
// element is saved inactive, the congratulation screen shows it and one tracking record is sent.
// "PosterButton" and "ForgeButton" open the poster scene and the forge over this scene. When the
// loose cards changed while another screen lay above (the forge spent some, a set was opened), the
// card list is rebuilt and the slots emptied as soon as this scene is on top again.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/PosterCard.h"
#include "game/collection/PosterCraftingDisplayData.h"
#include "game/foundation/TickTimer.h"
#include "game/widgets/ButtonBindings.h"

#include <array>
#include <optional>
#include <vector>

class AvailableCardsPanelController;
class CardCraftingBonusPanelController;
class CraftingCardDisplay;
class PosterController;
class SceneChangeManager;

class PosterElementCraftingManager : public engine::Component
{
public:
    static constexpr const char* kObjectName = "UIPanel";
    static constexpr const char* kSlotNames[4] = {"CraftingCard01", "CraftingCard02", "CraftingCard03",
                                                  "CraftingCard04"};
    static constexpr const char* kNoCardPanel = "NoCardPanel";
    static constexpr const char* kInformationPanel = "InformationPanel";
    static constexpr const char* kAllElementsCraftedPanel = "AllElementsCraftedPanel";
    static constexpr const char* kCraftButton = "CraftButton";
    static constexpr const char* kCongratulationName = "PosterElement";
    static constexpr const char* kPosterScene = "PosterScene";
    static constexpr const char* kForgeScene = "ForgeScene";
    static constexpr const char* kNoSlotMessage = "Didnt found ceraftingcarddisply for psoterboostype = ";
    static constexpr const char* kNoTypeMessage = "Didnt found posterElöement type = ";
    static constexpr engine::Color highlightedColor{1.f, 1.f, 1.f, 1.f};
    static constexpr engine::Color normalColor{161.f / 255.f, 161.f / 255.f, 161.f / 255.f, 1.f};
    static constexpr float kTickSeconds = 0.3f;

    /// Set right after a craft in the running game; the card list's next give-back clears it and
    /// gives nothing back.
    static bool& justCrafted();

    void displaySelectedCard(const PosterCard& card);
    /// The slot widget of the kind (the outfit slot, logged, for any other value).
    CraftingCardDisplay& getCraftingCardToDisplayForBoostType(PosterCardBoostType kind) const;
    /// Whether the kind's slot holds a card.
    bool isCardOfBoostTypeSelected(PosterCardBoostType kind) const;

    void OnPosterElementTypeButtonClicked(PosterElementType type);
    void OnSwitchButtonClicked(int direction);
    void OnCardButtonCLicked(PosterCardBoostType kind, CARDTYPE cardtype);
    void onCraftButtonClicked();

    const PosterElementCard* shownElement() const { return currentlyActivePosterElement; }
    PosterElementType activeType() const { return activePosterElementType; }
    int shownPosition() const { return indexInElementsList; }

protected:
    void start() override;
    void update() override;

private:
    void findParts();
    void bindButtons();
    void bindScene(const char* path, const char* sceneName);
    void setAvailableElementsForCrafting();
    void setAvailableElementsForCraftingOfSameType();
    void setActiveElementType(PosterElementType type);
    static int getIndexForElementType(PosterElementType type);
    void setActivePosterElementCardByType();
    void fillPanelForPosterElement();
    void fillSlot(size_t slot, const CraftingCard& recipe);
    void tintTypeButtons();
    bool allSlotsFilled() const;
    std::vector<PosterCard> cardsInSlots() const;
    void sendTrackingRecord(const PosterElementCard& element) const;
    /// Rebuilds the card list and empties the slots when the loose cards changed behind the scene.
    void followCollection();
    bool isTopScene() const;
    void showPanel(const char* name, bool shown) const;

    const PosterCraftingDisplayData* _posterCraftingDisplayData = nullptr;
    engine::Ref<CardCraftingBonusPanelController> _cardCraftingBonusPanelController;
    engine::Ref<AvailableCardsPanelController> _availableCardsPanelController;
    engine::Ref<PosterController> _posterController;
    engine::Ref<SceneChangeManager> _sceneChangeManager;
    std::array<engine::Ref<CraftingCardDisplay>, 4> _slots;
    std::array<engine::Ref<engine::Button>, 4> _slotButtons;
    engine::Ref<engine::Image> elementImage;
    engine::Ref<engine::Text> elementNameText;
    engine::Ref<engine::Button> craftElementButton;
    std::vector<const PosterElementCard*> totalPosterElementsLeftForCrafting;
    std::vector<const PosterElementCard*> posterElementsLeftForCraftingOfSelectedType;
    PosterElementType activePosterElementType = PosterElementType::HOUSE;
    const PosterElementCard* currentlyActivePosterElement = nullptr;
    int indexInElementsList = 0;
    static constexpr std::array<PosterElementType, 4> allElementTypesSorted{
        PosterElementType::HOUSE, PosterElementType::CAR, PosterElementType::MOB, PosterElementType::BlingBling};
    bool noElementsLeftForCrafting = false;
    std::optional<TickTimer> _tickTimer;
    bool _wasOnTop = true;
    ButtonBindings _buttons;
    ButtonBindings _slotBindings;
};
